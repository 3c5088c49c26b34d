#pragma once

#include <map>
#include <optional>
#include <string>

// Where the asset library takes its bundles from.
class AssetConfig {
 public:
  // There is no browser build, so the three browser kinds load as Builtin does.
  enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

  struct ABConfig {
    std::string ABName, Md5;
    std::string RealName;  // The name of the bundle's folder or archive.
  };

  // Reads the optional resource "abmd5": a comma-separated list of "<bundle>_<32 hexadecimal digits>".
  static void Parse();
  // A bundle that the manifest does not list goes by its own name. Nothing before Parse.
  static std::optional<ABConfig> GetAbConfig(const std::string& name);

  static inline AssetRequestEnum requestType = AssetRequestEnum::Builtin;
  static inline std::string cdnUrl_AppRemote;
  static inline bool ShowLog = false;

 private:
  static inline std::optional<std::map<std::string, ABConfig>> ABNameMap;
};
