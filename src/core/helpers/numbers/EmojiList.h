// Emoji characters by name, for chat-like texts; each is the one character, without variation selectors.
#pragma once

// Names single emoji code points as constant UTF-8 text, ready to be placed in a string. Each
// member is a pointer to a null-terminated literal with static lifetime, so it can be kept or
// passed on without copying or freeing. An emoji takes several bytes, so code that measures or
// cuts such text must not count one char per emoji. Compare by content, since comparing the
// pointers does not compare the characters.
struct EmojiList {
    static constexpr const char* GrinningFace = "\U0001F600";
    static constexpr const char* FaceWithTearsOfJoy = "\U0001F602";
    static constexpr const char* WinkingFace = "\U0001F609";
    static constexpr const char* CryingFace = "\U0001F622";
    static constexpr const char* LoudlyCryingFace = "\U0001F62D";
    static constexpr const char* Skull = "\U0001F480";
    static constexpr const char* Alien = "\U0001F47D";
    static constexpr const char* Man = "\U0001F468";
    static constexpr const char* Woman = "\U0001F469";
    static constexpr const char* BabyAngel = "\U0001F47C";
    static constexpr const char* SantaClaus = "\U0001F385";
    static constexpr const char* MrsClaus = "\U0001F936";
    static constexpr const char* Mage = "\U0001F9D9";
    static constexpr const char* FlexedBiceps = "\U0001F4AA";
    static constexpr const char* BackhandIndexPointingLeft = "\U0001F448";
    static constexpr const char* BackhandIndexPointingUp = "\U0001F446";
    // Written with the four-digit escape because the code point lies below U+10000; it takes three
    // bytes in UTF-8, where the eight-digit ones take four.
    static constexpr const char* VictoryHand = "\u270C";
    static constexpr const char* ThumbsUp = "\U0001F44D";
    static constexpr const char* OncomingFist = "\U0001F44A";
    static constexpr const char* KissMark = "\U0001F48B";
    static constexpr const char* RedHeart = "\u2764";
    static constexpr const char* Zzz = "\U0001F4A4";
    static constexpr const char* Bomb = "\U0001F4A3";
    static constexpr const char* GemStone = "\U0001F48E";
    static constexpr const char* BirthdayCake = "\U0001F382";
    static constexpr const char* GlobeWithMeridians = "\U0001F310";
    static constexpr const char* House = "\U0001F3E0";
    static constexpr const char* Castle = "\U0001F3F0";
    static constexpr const char* Automobile = "\U0001F697";
    static constexpr const char* GlowingStar = "\U0001F31F";
    static constexpr const char* Sparkles = "\u2728";
    static constexpr const char* PartyPopper = "\U0001F389";
    static constexpr const char* WrappedGift = "\U0001F381";
    static constexpr const char* Trophy = "\U0001F3C6";
    static constexpr const char* MilitaryMedal = "\U0001F396";
    static constexpr const char* SportsMedal = "\U0001F3C5";
    static constexpr const char* MoneyBag = "\U0001F4B0";
    static constexpr const char* HeavyDollarSign = "\U0001F4B2";
    static constexpr const char* HotBeverageCoffee = "\u2615";
    static constexpr const char* Rosette = "\U0001F3F5";
    // U+203C is the double exclamation mark, one character showing two strokes.
    static constexpr const char* Exclamation = "\u203C";
    // A second name for the same pointer, so a change to MoneyBag carries over; MoneyBag has to be
    // declared before it.
    static constexpr const char* Moneybags = MoneyBag;
    static constexpr const char* Diamond = GemStone;
};
