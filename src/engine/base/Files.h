#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes beside the file and renames, so that a kill leaves the old content or the new. Creates missing folders.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
