// The text, file and colour functions of Tools; the rest is in sdk/.

#include "core/Tools.h"

#include <iconv.h>

#include "core/EngineExtensions.h"
#include "core/FileUtil.h"
#include "core/StringUtil.h"
#include "engine/base/Files.h"

namespace Tools {

std::string md5(const std::string& source) {
  if (!source.empty()) return Crypto::HexEncode(Crypto::Md5(source));
  LogWarning("需要 MD5 的字符串为空");
  return source;
}

std::string md5file(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) throw std::runtime_error("md5file() fail, error:cannot read " + path);
  return Crypto::HexEncode(Crypto::Md5(*bytes));
}

int Str2Int(const std::string& text) { return StringUtil::Contains(text, ".") ? 0 : ToInt(text); }

std::string AesEncrypt(const std::string& text, const std::string& key, Crypto::CipherMode mode) {
  return text.empty() || key.empty() ? "" : Base64Encode(Crypto::AesEncrypt(text, key, mode));
}

std::string AesDecrypt(const std::string& text, const std::string& key, Crypto::CipherMode mode) {
  return text.empty() ? "" : Crypto::AesDecrypt(Base64Decode(text), key, mode);
}

void DeleteDirectory(const std::string& folder, bool deleteRoot) { FileUtil::DeleteDirectory(folder, deleteRoot); }
void DeleteAllFile(const std::string& folder, bool deleteFolders) { FileUtil::DeleteAllFile(folder, deleteFolders); }

void CopyFolder(const std::string& source, const std::string& destination, bool copyChildFolders) {
  FileUtil::CopyFolder(source, destination, copyChildFolders);
}

Color GetColorHex(const std::string& strHexColor) {
  static const std::map<std::string, unsigned> kNamed{
      {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
      {"cyan", 0x00ffff},   {"darkblue", 0x00008b},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
      {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
      {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
      {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
      {"white", 0xffffff},  {"yellow", 0xffff00}};
  constexpr size_t kLongestShortForm = std::string_view("#rgba").size();

  std::string text = StringUtil::ToLower(strHexColor);
  if (kNamed.contains(text)) return Color::FromRgb(kNamed.at(text));
  if (!text.starts_with('#')) return Color::Clear();
  if (text.size() <= kLongestShortForm) {
    for (size_t i = 1; i < text.size(); i += 2) text.insert(i, 1, text[i]);
  }
  Color color;
  return ParseText(text, color) ? color : Color::Clear();
}

std::string RandomString(int size, bool lowerCase) {
  constexpr int kLetters = 26;
  std::string text;
  while (std::ssize(text) < size) text += static_cast<char>((lowerCase ? 'a' : 'A') + Random::Range(0, kLetters));
  return text;
}

}  // namespace Tools

std::string GenerateChineseWordHelper::GenerateChineseWord(int count, int speed) {
  // The common characters of GB2312, which writes a row or a cell as its number plus 0xA0.
  constexpr int kFirstRow = 16, kLastRow = 55, kCells = 94, kCellsOfLastRow = 89, kByteOffset = 0xA0;
  RandomSource random = speed == -1 ? RandomSource() : RandomSource(speed);
  std::string encoded;
  for (int i = 0; i < count; ++i) {
    const int row = random.Range(kFirstRow, kLastRow + 1);
    const int cell = 1 + random.Range(0, row == kLastRow ? kCellsOfLastRow : kCells);
    encoded += {static_cast<char>(row + kByteOffset), static_cast<char>(cell + kByteOffset)};
  }

  const iconv_t converter = iconv_open("UTF-8", "GB2312");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("this system cannot read GB2312");
  std::string text(encoded.size() * 2, '\0');
  char *in = encoded.data(), *out = text.data();
  size_t inLeft = encoded.size(), outLeft = text.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  text.resize(text.size() - outLeft);
  return text;
}
