// One whole evaluation of the expression box.
#pragma once

namespace orvane_module {

void EvaluateExpression();

}  // namespace orvane_module
