#pragma once

namespace fern::core {

// The currencies that announce their changes. Tokens have no member: they never announce one.
enum class CurrencyKind { Coins = 0, Crystals = 1, Gems = 2 };

}  // namespace fern::core
