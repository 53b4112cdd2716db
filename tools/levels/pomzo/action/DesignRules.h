// What every action puzzle must keep to, whether it is composed or drawn by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo::levels::action {

/// By number.
using Levels = std::map<int, ActionLevel>;

/// A sentence for each rule that a level breaks, by itself or by being too like an earlier one.
std::vector<std::string> faultsOf(const Levels& levels);

}  // namespace tarvel::pomzo::levels::action
