#pragma once

#include <string>

// The role of a customer who may come today, for the guests, shoppers and audience of the timed games; empty when
// none may.
std::string RandomComingCustomerRole();
