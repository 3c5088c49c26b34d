#pragma once

#include "engine/ui/Graphic.h"

// A filled polygon, star or radar chart. Corners count from 1, from the top, counter-clockwise. A corner of weight 1
// lies at the start radius, each further 1 adds the offset radius, and 0 pulls it into the centre.
class UILowPoly : public Graphic {
  COMPONENT(UILowPoly, Graphic, m_PolygonideCount, m_AngleOffset, m_StartRadius, m_OffsetRadius, m_Switch2,
            m_PolygonideCount2, m_AngleOffset2, m_StartRadius2, m_OffsetRadius2, m_OutlineColor, m_OutlineWidth,
            m_CornerWeightL)

 public:
  struct MainCornerInfo {
    int m_Index = 0;
    std::string m_Tag;
    float m_Weight = 1;
    FIELDS(m_Index, m_Tag, m_Weight)
  };

  // Of a main corner; the corners of the second ring beside it follow.
  void SetCornerWeight(int corner, float weight);
  // These concern the corners listed in m_CornerWeightL only.
  void SetCornerWeightByCornerIndex(int index, float weight);
  void SetCornerWeightByCornerTag(const std::string& tag, float weight);
  void SetCornerIndexTag(int index, std::string tag);
  // 0 for an unknown tag.
  int ConvertCornerTagToIndex(const std::string& tag) const;

  bool BuildMesh(Mesh& mesh) const override;

  int m_PolygonideCount = 0, m_StartRadius = 0, m_OffsetRadius = 0;
  float m_AngleOffset = 0;
  // The second ring, whose corners alternate with the main ones.
  bool m_Switch2 = false;
  int m_PolygonideCount2 = 0, m_StartRadius2 = 0, m_OffsetRadius2 = 0;
  float m_AngleOffset2 = 0;
  Color m_OutlineColor;
  float m_OutlineWidth = 0;
  std::vector<MainCornerInfo> m_CornerWeightL;

 private:
  int CornerCount() const { return m_PolygonideCount + (m_Switch2 ? m_PolygonideCount2 : 0); }
  // `index` counts from 0 through both rings.
  Vector2 CornerPosition(int index) const;
  void AddOutline(Mesh& mesh) const;

  std::map<int, float> m_CornerWeightD;
};
