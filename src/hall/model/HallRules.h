#pragma once

#include "hall/model/TravelHallDailyUserDataArgs.h"

// Today's record of the hall's double-income time.
const Shared<TravelHallDailyUserDataArgs>& DoubleIncome();

// Most of what happens by itself in the hall waits for this.
bool IsFirstTutorialComplete();

// What came of a customer's payment at a hall desk.
struct DeskSale {
  bool sold = false;
  int64_t price = 0;  // What the route costs.
  int64_t taken = 0;  // What went on the desk's till: twice the price during double income.
  bool doubled = false;
  int64_t likability = 0;  // What the customer gained.

  explicit operator bool() const { return sold; }
};

// A customer pays at a desk for the route signed: the money goes on the desk's till, where it waits to be collected,
// and the customer likes the agency the more. Refused, with nothing changed, for an unknown desk or a negative price.
DeskSale SellAtDesk(const std::string& deskId, const std::string& customerCfgId, int64_t price);
