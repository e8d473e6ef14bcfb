// own
#include "core/services/special_families_services.h"
#include "core/services/special_families_defaults.h"

namespace {

NoSpecialFamilies g_defaultSpecialFamilies;
ISpecialFamilies* g_families = &g_defaultSpecialFamilies;

}  // namespace

namespace Services {
ISpecialFamilies& SpecialFamilies() { return *g_families; }
void SetSpecialFamilies(ISpecialFamilies* families) { g_families = families ? families : &g_defaultSpecialFamilies; }
}  // namespace Services
