// How the play scene pays for a hint or a shuffle: one from the player's free stock, else its price in
// coins, else nothing (the caller opens the shop). A payment is made only once the board has said it will
// run the booster, and the spent stock is written to the profile file at once; coins write themselves.
#pragma once

namespace booster_payment {

enum class Booster { Hint = 0, Shuffle = 1 };
enum class Means { Stock, Coins, None };

// How the booster would be paid for now.
Means Choose(Booster booster);
// The coin price of the booster (its row of the item table); 0 when the table has none.
int Price(Booster booster);
// Pays by `means`; the bar floats the coins spent. False for Means::None.
bool Pay(Booster booster, Means means);

}  // namespace booster_payment
