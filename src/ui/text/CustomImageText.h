#pragma once

#include <string>
#include <vector>

#include "engine/base/Action.h"
#include "engine/scene/Component.h"

class Image;
class Row;
class Text;

ENUM(ImageTextAnchor, Left, Center, Right)

// A text with icons in line, written "<Sprite=Cash_icon/>+100": `<RichText>` in templates. It becomes a column of rows
// of text and icon pieces, which are reused when the text changes.
class CustomImageText : public Component {
  COMPONENT(CustomImageText, Component, _TextInput, _TextPrefab, _IconPrefab, _LineParentPrefab, _TextSize, _IconSize,
            _WrapText, _FixedWidth, _WrapWidth, _TextAnchor, _FlexAbleRowCount)

 public:
  // A text that wraps to the node's own width has to wait until the layout has given it one.
  void SetText(std::string text);
  void SetText(std::string text, Color color);
  const std::string& GetText() const { return _TextInput; }
  CustomImageText& SetTextColor(Color color);
  // Takes effect at the next SetText.
  void SetSizes(int textSize, Vector2 iconSize);
  // Runs on the pieces in use and on the pattern of later ones.
  void SetTextStyle(const Action<Text&>& style);
  void UpdateTextFromInput() { SetText(_TextInput); }
  // Destroys every piece and row.
  void Dispose();
  void ClearText();

  void OnEnabled() override;
  void LateFrameTick() override;

  int _TextSize = 30;
  Vector2 _IconSize{64, 64};  // x is the width that an icon counts for when wrapping.

 private:
  enum class InfoType { Text, IconName };

  struct RenderInstance {
    InfoType infoType;
    Ref<Node> go;
  };

  std::vector<std::string> AnalysisText(const std::string& text) const;
  float WrapWidth() const;
  void RenderRow(const std::string& text, int index);
  Ref<Node> GetLineParent(int index);
  Ref<Node> TakePiece(InfoType type, const Ref<Node>& row);

  std::string _TextInput;
  Ref<Text> _TextPrefab;
  Ref<Image> _IconPrefab;
  Ref<Row> _LineParentPrefab;
  bool _WrapText = false, _FixedWidth = false;
  float _WrapWidth = 0;
  ImageTextAnchor _TextAnchor = ImageTextAnchor::Center;
  int _FlexAbleRowCount = 0;  // When wrapping: the least number of rows that each line takes.

  std::vector<RenderInstance> _RenderInstance, _Pool;
  std::vector<Ref<Node>> _LineInstance;
  std::string _TextReaded;
  int m_Rendering = 0;  // Counts renderings, so that a late sprite of an earlier one is dropped.
  int64_t m_EnabledInFrame = 0;
};

// One row of text and icons that never wraps.
class ImageTextRow : public CustomImageText {
  COMPONENT(ImageTextRow, CustomImageText)
};
