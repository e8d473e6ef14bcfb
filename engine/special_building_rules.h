#pragma once
// The building-rule codes 5 and above that have a test of their own. CheckBuildingRule hands every
// such code to CheckSpecialBuildingRule, the one place where these tests plug in.

// own
#include "engine/building_rules.h"

enum class SpecialRuleVerdict {
    Refused,
    Accepted,
    // Go on with the common test of the suit relations and directions, with the query as the test
    // left it (some tests hand over with another code or direction).
    HandOver,
};

// The own test of a special code (CheckBuildingRule calls it only for codes with HasOwnBuildingTest).
// Like every building-rule test it shows nothing; it may change nothing but the query it is given,
// with the one exception of the grid rule that records the place it accepts.
SpecialRuleVerdict CheckSpecialBuildingRule(BuildingRuleQuery& query);
