#pragma once

#include "CoreModels/VantleError.h"

namespace vantle {

// Base of every failure the theme engine throws, so callers can catch theme
// failures apart from others while the app treats them like any error.
class ThemeError : public VantleError
{
};

} // namespace vantle
