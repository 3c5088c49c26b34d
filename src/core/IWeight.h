#pragma once

#include <any>
#include <string>
#include <utility>

// Something that the weighted picks of RandomPicks.h can choose.
class IWeight {
 public:
  virtual ~IWeight() = default;
  virtual int GetWeight() const = 0;
};

// Something that MathTools::ChooseDataByWeight can choose.
class IProbChooseable {
 public:
  virtual ~IProbChooseable() = default;
  virtual int GetPow() const = 0;
};

class IProbChooseableWithLimit : public IProbChooseable {
 public:
  // The group that the item counts against, and that group's limit.
  virtual std::string GetKey() const = 0;
  virtual int GetMax() const = 0;
};

// Gives a weight to anything. Lists hold it by value.
class DefaultWeight : public IProbChooseable, public IWeight {
 public:
  DefaultWeight() = default;
  DefaultWeight(int pow, std::any weighted) : data(std::move(weighted)), Pow(pow) {}

  int GetWeight() const override { return Pow; }
  int GetPow() const override { return Pow; }

  // Throws unless the data is exactly a T.
  template <class T>
  T As() const {
    return std::any_cast<T>(data);
  }

  std::any data;
  int Pow = 0;
};
