#pragma once

// The pieces of a station's board: the three guide properties, goods, and the cross that clears its row and column.
ENUM(EEliminate, Property1 = 10, Property2 = 20, Property3 = 30, Goods = 100, SpcuCross = 200)

// One cell of a board; (0, 0) is at the bottom left.
struct BusTourGroupEliminateGridDataArgs {
  int64_t m_X = 0;
  int64_t m_Y = 0;
  EEliminate m_EleType = EEliminate::Property1;
  std::vector<std::string> m_ExtraArgs;  // for goods: id and amount
  FIELDS(m_X, m_Y, m_EleType, m_ExtraArgs)
};

// The board of one station: its pieces as of the last refill, its targets, and what has been cleared.
// Its operations do not save; go through BusTourGroupUserData.
class BusTourGroupEliminateDataArgs {
 public:
  using Cells = std::vector<BusTourGroupEliminateGridDataArgs>;
  using Counts = OrderedMap<EEliminate, int64_t>;

  BusTourGroupEliminateDataArgs() = default;
  BusTourGroupEliminateDataArgs(Counts targets, Cells cells)
      : m_EliminateGridDataL(std::move(cells)), m_EliminateTargetDic(std::move(targets)) {}

  const Cells& eliminateGridDataL() const { return m_EliminateGridDataL; }
  const Counts& eliminateTargetDic() const { return m_EliminateTargetDic; }
  int64_t GetTargetTypeNeedEliminateCount(EEliminate type) const;
  int64_t GetTargetTypeAreadyEliminateCount(EEliminate type) const;

  void ChangeEliminateGridData(Cells cells) { m_EliminateGridDataL = std::move(cells); }
  void AddEliminateEle(EEliminate type, int64_t count) { m_AreadyEliminateDic[type] += count; }

 private:
  Cells m_EliminateGridDataL;
  Counts m_EliminateTargetDic;
  Counts m_AreadyEliminateDic;
  FIELDS(m_EliminateGridDataL, m_EliminateTargetDic, m_AreadyEliminateDic)
};
