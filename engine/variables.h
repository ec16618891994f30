// The values of the variables, asked for through the value dialog.
#pragma once

#include <string>

namespace orvane_module {

void AskVariableValues();
std::string BuildWhereClause();

}  // namespace orvane_module
