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

// The first ten digits are the seconds, also of a count of milliseconds.
int64_t LeadingSeconds(const std::string& value) {
  constexpr size_t kDigits = 10;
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

int64_t XmlTime(const std::string& body) {
  pugi::xml_document document;
  if (!document.load_string(body.c_str())) return 0;
  for (const pugi::xml_node element : document.child("root").children("t")) {
    if (const int64_t time = LeadingSeconds(element.child_value())) return time;
  }
  return 0;
}

}  // namespace

int64_t HttpTimeClient::ParseTime(const std::string& kind, const std::string& body) {
  if (kind == "xml") return XmlTime(body);
  if (kind == "text") return LeadingSeconds(body);
  if (kind == "data.t") return LeadingSeconds(ReadKey<OneKey<std::string>>(body, "data").value);
  if (kind != "keyValue") return LeadingSeconds(ReadKey<std::string>(body, kind.c_str()));
  const std::vector<std::string> pieces = SplitText(body, '=');
  return pieces.size() < 2 ? 0 : LeadingSeconds(pieces[1]);
}

void HttpTimeClient::GetHttpTimeAsync(ReqTimeCallBack callback) {
  Source source = NextSource();
  const std::string entry = source.kind + " " + source.url;
  source.url = MString::Format(source.url, Random::Range(0, kCacheBusters));
  if (source.kind == "text" && Tools::IsChinese()) {
    return callback(ReqTimeResult::Failure("==Chinese is not request google", source.url));
  }
  HttpClient::Get(source.url, kTimeoutSeconds, kMaxAnswerBytes, [source, entry, callback](const HttpRet& answer) {
    const int64_t time = answer.isOk() ? ParseTime(source.kind, answer.text()) : 0;
    if (time > 0) {
      ReqTimeResult result = ReqTimeResult::Success(time, source.url);
      result.source = entry;
      return callback(result);
    }
    callback(ReqTimeResult::Failure("==URL [ " + source.url + " ] Request Error! " + answer.msg, source.url));
  });
}
