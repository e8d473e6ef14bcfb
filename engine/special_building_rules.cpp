// own
#include "engine/special_building_rules.h"

SpecialRuleVerdict CheckSpecialBuildingRule(BuildingRuleQuery& query)
{
    switch (query.code) {
        default:
            // A special code whose test is not in place refuses every card: a game that uses it
            // cannot be played into a position its rules forbid.
            return SpecialRuleVerdict::Refused;
    }
}
