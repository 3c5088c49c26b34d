#include "core/time/HttpTimeClient.h"

#include <pugixml.hpp>

#include "core/EngineExtensions.h"
#include "core/GetServerTime.h"
#include "core/MString.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/LocalHttpService.h"

namespace {

constexpr const char* kStandInPath = "/time_json.php";
constexpr int kCacheBusters = 10000;
// A time is a few dozen bytes; no source needs more than this to say it.
constexpr size_t kMaxAnswerBytes = 64u << 10;
constexpr int kTimeoutSeconds = 15;

const bool kStandIn = LocalHttpService::Serve(kStandInPath, [](const HttpRequest&) {
  return HttpResponse{fmt::format(R"({{"time":{}}})", GetServerTime::LocalTime())};
});

struct Source {
  std::string kind, url;
};

Source NextSource() {
  static const std::vector<std::string> sortUrls = Tools::RandomSort(Settings::GetList("time.http"));
  static size_t index = 0;
  if (sortUrls.empty()) return {"time", kStandInPath};
  const std::vector<std::string> words = SplitWords(sortUrls[index++ % sortUrls.size()]);
  return {words.front(), words.back()};
}

constexpr size_t kDigits = 10;

// The first ten digits are the seconds, also of a count of milliseconds.
int64_t LeadingSeconds(const std::string& value) {
  return value.size() < kDigits ? 0 : ToLong(value.substr(0, kDigits));
}

// The one key of a JSON object that a source is asked for; the others may be of any type.
template <class T>
struct OneKey {
  const char* key = "t";
  T value{};

  void ListFields(auto& list) { list.AddNamed(key, value); }
};

template <class T>
T ReadKey(const std::string& json, const char* key) {
  OneKey<T> object{key};
  return JsonUtil::Read(json, ValueOf(object)) ? object.value : T();
}

// The texts that an answer of that kind gives as its time, in order; XML may give several.
std::vector<std::string> TimeTexts(const std::string& kind, const std::string& body) {
  if (kind == "xml") {
    std::vector<std::string> texts;
    pugi::xml_document document;
    if (!document.load_string(body.c_str())) return texts;
    for (const pugi::xml_node element : document.child("root").children("t")) texts.emplace_back(element.child_value());
    return texts;
  }
  if (kind == "text") return {body};
  if (kind == "data.t") return {ReadKey<OneKey<std::string>>(body, "data").value};
  if (kind != "keyValue") return {ReadKey<std::string>(body, kind.c_str())};
  const std::vector<std::string> pieces = SplitText(body, '=');
  return {pieces.size() < 2 ? "" : pieces[1]};
}

}  // namespace

int64_t HttpTimeClient::ParseTime(const std::string& kind, const std::string& body) {
  for (const std::string& text : TimeTexts(kind, body)) {
    if (const int64_t time = LeadingSeconds(text)) return time;
  }
  return 0;
}

std::string HttpTimeClient::WhyUnreadable(const std::string& kind, const std::string& body) {
  const std::vector<std::string> texts = TimeTexts(kind, body);
  const auto given = std::ranges::find_if(texts, [](const std::string& text) { return !text.empty(); });
  if (given == texts.end()) return "the answer holds no time";
  if (given->size() < kDigits) {
    return "the time of the answer is shorter than ten characters, as a clock before September 2001 gives";
  }
  return "the time of the answer does not read as seconds";
}

void HttpTimeClient::GetHttpTimeAsync(ReqTimeCallBack callback) {
  Source source = NextSource();
  const std::string entry = source.kind + " " + source.url;
  source.url = MString::Format(source.url, Random::Range(0, kCacheBusters));
  if (source.kind == "text" && Tools::IsChinese()) {
    ReqTimeResult result = ReqTimeResult::Failure("==Chinese is not request google", source.url);
    result.source = entry;
    result.why = "a plain-text source is not asked in Chinese";
    return callback(result);
  }
  HttpClient::Get(source.url, kTimeoutSeconds, kMaxAnswerBytes, [source, entry, callback](const HttpRet& answer) {
    const int64_t time = answer.isOk() ? ParseTime(source.kind, answer.text()) : 0;
    ReqTimeResult result =
        time > 0 ? ReqTimeResult::Success(time, source.url)
                 : ReqTimeResult::Failure("==URL [ " + source.url + " ] Request Error! " + answer.msg, source.url);
    result.source = entry;
    if (time <= 0) result.why = answer.isOk() ? WhyUnreadable(source.kind, answer.text()) : "no answer: " + answer.msg;
    callback(result);
  });
}
