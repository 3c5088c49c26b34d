#pragma once

#include <string>

// The preferences of the consent and real-name steps. Name, number and token are stored encrypted.
namespace AuthData {

bool IsAgreement();
void SaveAgreement(const std::string& text);

bool IsAuthenticationSuc();
void SaveAuthenticationSuc();
// Also stores the agreement and the success, and starts the analytics that wait for a known player.
void SaveAuthentication(const std::string& name, const std::string& idNumber);
// A placeholder adult, for a player whom the store's own service has checked.
void SaveAuthentication();
void SavePi(const std::string& pi);
void SaveNonage(int age);

// Empty when absent.
std::string GetName();
std::string GetIDNumber();
std::string GetPi();

// Whether cloud storage has been asked for the identity file.
bool IsGetCosUser();
void SaveGetCosUserState();

}  // namespace AuthData
