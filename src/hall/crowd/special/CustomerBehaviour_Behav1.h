#pragma once

#include "hall/crowd/special/CustomerBehaviour_OfferVisitor.h"

class AwardChoice;

// The head hunter, who offers one of three finds. Arguments: the chance in percent that a tour guide's fragments are
// among them, then how many for each quality of guide.
class CustomerBehaviour_Behav1 : public CustomerBehaviour_OfferVisitor {
  REFLECTED(CustomerBehaviour_Behav1, CustomerBehaviour_OfferVisitor)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav1; }
  static std::vector<GoodsItem> CaluteCurGoods(const TextList& arguments);

 private:
  size_t NeededArguments() const override { return 1; }
  void OpenOffer() override;
  void OnAdClick(Ref<AwardChoice> popup);
  void OnCancelClick(Ref<AwardChoice> popup);
};
