#pragma once

ENUM(EOneLineGameCellType, Start = 10, End = 20, Normal = 30, Spot = 40, Service = 50, Obstacle = 60)

// One cell of the route puzzle.
struct OneLineCellData {
  OneLineCellData() = default;
  OneLineCellData(int x, int y, EOneLineGameCellType type) : m_X(x), m_Y(y), m_CellType(type) {}

  void SetServiceID(std::string serviceId) { m_ServiceId = std::move(serviceId); }
  void SetRouteID(std::string routeId) { m_RouteId = std::move(routeId); }

  int m_X = 0;
  int m_Y = 0;
  EOneLineGameCellType m_CellType = EOneLineGameCellType::Normal;
  std::string m_ServiceId;
  std::string m_RouteId;
  FIELDS(m_X, m_Y, m_CellType, m_ServiceId, m_RouteId)
};

// A route puzzle, kept from its generation until a trip starts from it.
class BusTourGroupOneLineDataArgs {
 public:
  using Cells = std::vector<Shared<OneLineCellData>>;

  BusTourGroupOneLineDataArgs() = default;
  BusTourGroupOneLineDataArgs(int64_t gridNum, Cells cells, Cells path)
      : m_GridNum(gridNum), m_CellData(std::move(cells)), m_PresetPathL(std::move(path)) {}

  // The number of cells on the solution.
  int64_t gridNum() const { return m_GridNum; }
  const Cells& cellData() const { return m_CellData; }
  // The solution, from start to end. After loading these are copies of the cells: compare positions, not pointers.
  const Cells& presetPathL() const { return m_PresetPathL; }

  void ChangeCellData(int64_t gridNum, Cells cells, Cells path) {
    *this = {gridNum, std::move(cells), std::move(path)};
  }

 private:
  int64_t m_GridNum = 0;
  Cells m_CellData;
  Cells m_PresetPathL;
  FIELDS(m_GridNum, m_CellData, m_PresetPathL)
};
