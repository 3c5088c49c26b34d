#pragma once

#include <string>
#include <string_view>

// The order in which a record's text is stored. The store's cipher changes every block from the first changed byte
// to the end of the text, so a counter near the start of a record rewrites all of it. Members of the record, and
// entries of its lists and maps, that changed since its last text are moved to the end, and a last member
// "SaveOrder" notes where they came from; reading puts them back, so the record reads as it was written. A text
// without the note reads as it stands, and earlier versions read one with it in the stored order.
namespace SaveLayout {
// The text to store for `key`, from the record's own compact text; remembers the order it chose. Indented texts are
// given back as they are. Not locked: one writer at a time.
std::string Arrange(const std::string& key, const std::string& json);
// Starts the next text of `key` in the record's own order.
void Forget(const std::string& key);
void ForgetAll();
// The text in the record's own order, without the note; one whose note does not fit it is given back as it is.
std::string Restore(std::string_view json);
}  // namespace SaveLayout
