#pragma once

#include "data/conditions/EConditionType.h"
#include "data/conditions/IUIJump.h"

// Something the player must have reached; ConditionHelper tests it and puts it into words.
struct ICondition {
  virtual ~ICondition() = default;
  // One of EConditionType; empty, "null" or "nil" is always met.
  virtual std::string GetConditionType() const = 0;
  virtual TextList GetConditionValues() const = 0;
  virtual std::string GetMainConditionValue() const { return TextAt(GetConditionValues(), 0); }
  // The language key of its text; empty for the kind's own.
  virtual std::string GetCusLanID() const = 0;
};

// A condition in a table row, with the shortcut to where it can be met.
struct Condition : ICondition, IUIJump {
  std::string GetConditionType() const override { return Type; }
  TextList GetConditionValues() const override { return Value; }
  std::string GetCusLanID() const override { return LanID; }
  std::string GetJumpType() const override { return JumpType; }
  TextList GetJumpValues() const override { return JumpValue; }

  std::string FID;
  std::string Type;
  TextList Value;
  std::string LanID;
  std::string JumpType;
  TextList JumpValue;
  FIELDS(FID, Type, Value, LanID, JumpType, JumpValue)
};

// A condition built in code.
struct DefaultConditioin : ICondition {
  DefaultConditioin(std::string type, std::string cusLanId, TextList values)
      : ConditionType(std::move(type)), ConditionValue(std::move(values)), CusLanID(std::move(cusLanId)) {}

  std::string GetConditionType() const override { return ConditionType; }
  TextList GetConditionValues() const override { return ConditionValue; }
  std::string GetCusLanID() const override { return CusLanID; }

  std::string ConditionType;
  TextList ConditionValue;
  std::string CusLanID;
};
