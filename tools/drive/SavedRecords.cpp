// Offers every loaded record to scripts and to the checksum, under its storage key, and lets scripts set a game up.

#include "data/BaseUserData.h"
#include "data/goods/Bag.h"
#include "data/player/TempUserData.h"
#include "drive/BagSetUp.h"
#include "drive/DriveFailure.h"
#include "drive/StateView.h"
#include "drive/script/ScriptCommand.h"

namespace {

const StateProvider kRecords(StateProvider::Saved, [](const StateProvider::Offer& offer) {
  for (const Shared<BaseUserData>& record : GameDataMgr::Records())
    offer(record->DefaultFileName(), record->SavedFields());
});

// give GOODS N: through the bag, so the game hears of it. A negative N takes goods away.
const ScriptCommand kGive("give", [](Driver&, Words& words) {
  const std::string id = words.Take("the goods");
  const auto count = ParseInteger(words.Take("the amount"));
  if (!count) throw DriveFailure("the amount must be a whole number");
  const auto goods = Bag::GetGoods(id);
  if (!(*count < 0 ? BagSetUp::Release(goods, *count) : BagSetUp::Add(goods, *count)))
    throw DriveFailure("the bag refuses " + id);
});

// set RECORD.FIELD VALUE: changes what is saved and raises no event, so screens may need a relaunch to see it.
const ScriptCommand kSet("set", [](Driver&, Words& words) {
  const std::string path = words.Take("the field");
  const std::string value = words.TakeRest();
  const RecordSlot* slot = RecordSlot::Find(path.substr(0, path.find('.')));
  if (!slot || !slot->record) throw DriveFailure(path + " is not in a loaded record");

  constexpr std::string_view kTempKey = "TempUserData.datas.";
  if (path.starts_with(kTempKey)) return GameDataMgr::_TempUserData()->Set(path.substr(kTempKey.size()), value);
  StateView::Write(path, value);
  slot->record->NeedSaveFlag = true;
});

}  // namespace
