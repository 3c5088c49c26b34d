// Story chats and the mailbox.

#include "drive/gallery/Gallery.h"
#include "progression/screens/Pop_MailBox.h"
#include "progression/screens/Pop_MailRead.h"
#include "progression/screens/Pop_Story.h"

namespace {

// Plays a story chat up to a chosen point, and fills the mailbox for its list and letter screens.
// ChatAfter returns a function that starts the story and taps the given targets in order, keeping
// its own copy of the list. Deliver sends one mail and hands back its instance id, which the
// mailbox calls and the letter popup need.
std::function<void(Driver&)> ChatAfter(std::vector<std::string> taps) {
  return [taps](Driver& driver) {
    Pop_Story::PlayAndPayOut("Story_Mayor");
    for (const std::string& target : taps) driver.Tap("Pop_Story/" + target);
  };
}

std::string Deliver(const std::string& mailId) {
  const auto mailbox = GameDataMgr::_MailBoxUserData();
  mailbox->SendMail(mailId);
  // The last mail in the list is taken to be the one just sent, so SendMail has to append.
  mailbox->mailL().back()->m_IsSend = true;
  return mailbox->mailL().back()->m_InsId;
}

const GalleryEntry kChoice("Pop_Story", ChatAfter({"Next", "Next"}));
const GalleryEntry kEnd("Pop_Story.End", ChatAfter({"Next", "Next", "Option", "Next"}));

const GalleryEntry kMailbox("Pop_MailBox", [](Driver&) {
  std::vector<GoodsItem> granted;
  // The three mails end up in different states: one claimed, one marked read, one left as
  // delivered.
  GameDataMgr::_MailBoxUserData()->ClaimAward({Deliver("Mail_RoseSea")}, granted);
  GameDataMgr::_MailBoxUserData()->SetMailReaded({Deliver("Mail_Tidy")});
  Deliver("Mail_Level2");
  Pop_MailBox::Open();
});
const GalleryEntry kEmpty("Pop_MailBox.Empty", [](Driver&) { Pop_MailBox::Open(); });
const GalleryEntry kLetter("Pop_MailRead",
                           [](Driver&) { Pop_MailRead::Open(Common_StringArgs{Deliver("Mail_Welcome")}); });

}  // namespace
