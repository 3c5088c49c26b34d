#pragma once

#include "ui/screens/SolBase.h"

// One partner of a store's area: its icon, and its level or a lock. A tap shows its details. The world map's list of
// partners and the bus tour's choice of a store both show them; the partners are the map's, which fills in how one
// looks and opens its details when the program loads.
class Sol_TAStoreServiceCell : public SolBase {
  COMPONENT(Sol_TAStoreServiceCell, SolBase, m_KVImg_Bg, m_KVImg_Icon, m_KVImg_Lock, m_Tran_Star, m_KVTxt_Star,
            m_UIBtn_Cell)

 public:
  // What a cell shows of one partner.
  struct Face {
    std::string iconRes, bgRes;
    int64_t level = 0;
  };
  // False for an unknown partner, whose cell then stays as it was and opens nothing.
  static inline bool (*faceOf)(const std::string& serviceId, Face& face) = nullptr;
  static inline void (*openDetail)(const std::string& serviceId) = nullptr;

  void Init(const std::string& serviceId);

 private:
  void OpenDetail();

  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon, m_KVImg_Lock;
  Ref<Node> m_Tran_Star;
  Ref<KVText> m_KVTxt_Star;
  Ref<UIButton> m_UIBtn_Cell;
  // Empty while the partner is unknown.
  std::string m_ServiceId;
};
