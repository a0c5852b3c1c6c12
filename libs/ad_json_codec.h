#pragma once

#include "libs/json_codec.h"

namespace fern::libs {

// The ad plugin's wrapper knows the codec by this name; both names share one implementation.
using AdJsonCodec = JsonCodec;

}  // namespace fern::libs
