/*
 * Holds the shop's prices and gains as constant rows, which the items index with level - 1, so the
 * order of rows is the order of levels. The lookups check no bounds: the sizes of kClickLadder,
 * kExchangeTimer and kDiscount must match kLevels in UpgradeClick, Button5 and Button8. The arrays
 * in the unnamed namespace are reached through spans in the exported rows, which refer to them
 * without copying. A karma-store ladder takes its length from its span, so adding a row there
 * lengthens it.
 */
#include "game/upgrades/LadderTables.h"

namespace game::ladders {

// clang-format off
const std::array<ClickLevel, 51> kClickLadder{{
    {50.f, 1.f, 0.f, 0.f},          {100.f, 1.f, 0.f, 0.f},         {300.f, 1.f, 0.f, 0.f},
    {500.f, 1.f, 0.f, 0.f},         {1000.f, 2.f, 0.1f, 0.f},       {2000.f, 1.f, 0.1f, 0.f},
    {4000.f, 1.f, 0.1f, 0.f},       {6500.f, 2.f, 0.2f, 0.f},       {9000.f, 2.f, 0.2f, 0.f},
    {12000.f, 2.f, 0.2f, 0.f},      {20000.f, 2.f, 0.2f, 0.f},      {30000.f, 2.f, 0.2f, 0.f},
    {50000.f, 3.f, 0.3f, 0.f},      {70000.f, 3.f, 0.3f, 1.f},      {100000.f, 3.f, 0.3f, 2.f},
    {150000.f, 3.f, 0.3f, 0.f},     {200000.f, 4.f, 0.3f, 2.f},     {500000.f, 2.f, 0.3f, 3.f},
    {1000000.f, 3.f, 0.4f, 4.f},    {5000000.f, 22.f, 0.5f, 10.f},  {10000000.f, 4.f, 0.1f, 0.f},
    {5e8f, 5.f, 0.1f, 0.f},         {1e9f, 3.f, 0.2f, 0.f},         {7e10f, 4.f, 0.2f, 10.f},
    {2e11f, 5.f, 0.3f, 20.f},       {8e12f, 4.f, 0.3f, 30.f},       {1.337e13f, 8.f, 0.4f, 40.f},
    {5.5e14f, 16.f, 0.4f, 50.f},    {1e15f, 32.f, 0.5f, 55.f},      {3e16f, 64.f, 0.5f, 60.f},
    {1e17f, 128.f, 0.1f, 65.f},     {1e18f, 256.f, 0.1f, 5.f},      {1e19f, 512.f, 0.1f, 10.f},
    {1e20f, 100.f, 0.1f, 15.f},     {2e20f, 200.f, 0.1f, 20.f},     {1e21f, 300.f, 0.1f, 25.f},
    {2e21f, 400.f, 0.1f, 30.f},     {5e21f, 500.f, 0.1f, 35.f},     {2e22f, 600.f, 0.1f, 40.f},
    {1e23f, 700.f, 0.1f, 100.f},    {5e23f, 800.f, 0.1f, 10.f},     {2e24f, 900.f, 0.1f, 20.f},
    {1e25f, 999.f, 0.1f, 30.f},     {1e26f, 200.f, 0.1f, 40.f},     {1e27f, 400.f, 0.1f, 50.f},
    {1e28f, 600.f, 0.1f, 60.f},     {1e29f, 700.f, 0.1f, 70.f},     {1e30f, 777.f, 0.1f, 77.f},
    {1e31f, 800.f, 0.1f, 200.f},    {1e32f, 900.f, 0.1f, 400.f},    {1e33f, 999.f, 0.99f, 999.f},
}};

namespace {

// Prices double from level to level except for larger jumps at levels 5, 14 and 19, for example
// 400 to 1600.
constexpr std::array<float, 20> kFirstAutoClicker{
    50.f,     100.f,    200.f,    400.f,     1600.f,    3200.f,     6400.f,
    12800.f,  25600.f,  51200.f,  102400.f,  204800.f,  409600.f,   1280000.f,
    2560000.f, 5120000.f, 10240000.f, 2.048e7f, 2.56e8f, 5.12e8f};

// Base prices shared by seven rows of kAutoClickers, so an edit here moves all seven. They double
// except at levels 5 and 14.
constexpr std::array<float, 20> kOtherAutoClickers{
    500.f,    1000.f,   2000.f,   4000.f,    16000.f,   32000.f,   64000.f,
    128000.f, 256000.f, 512000.f, 1024000.f, 2048000.f, 4096000.f, 2e7f,
    4e7f,     8e7f,     1.6e8f,   3.2e8f,    6.4e8f,    1.28e9f};

// Factors compound: levels 1 and 2 together give 2 * 3.1415 = 6.283. The card rounds to one
// decimal and shows x3.1 for level 2, while the full 3.1415 is applied.
constexpr std::array<PriceValue, 20> kMoneyPerPress{{
    {50.f, 2.f},        {1000.f, 3.1415f},  {5000.f, 2.f},      {20000.f, 3.f},
    {100000.f, 5.f},    {150000.f, 3.f},    {250000.f, 2.f},    {500000.f, 3.f},
    {750000.f, 2.f},    {1000000.f, 7.f},   {1250000.f, 3.f},   {2000000.f, 2.f},
    {3000000.f, 3.f},   {5000000.f, 7.f},   {10000000.f, 10.f}, {2.5e7f, 10.f},
    {5e7f, 10.f},       {1e8f, 10.f},       {2e8f, 10.f},       {1e9f, 100.f},
}};

// Levels 10 and 11 have the same base price, 1e9, but different factors, 9.9 and 20.
constexpr std::array<PriceValue, 15> kAutoIncome{{
    {100.f, 1.5f},      {200.f, 2.4135f},   {1000.f, 5.f},      {15000.f, 10.f},
    {200000.f, 13.37f}, {700000.f, 10.f},   {1500000.f, 7.77f}, {7500000.f, 10.f},
    {5e7f, 14.f},       {1e9f, 9.9f},       {1e9f, 20.f},       {1.5e10f, 100.f},
    {2.5e11f, 30.f},    {1.5e12f, 77.7f},   {1.5e14f, 1000.f},
}};

// Compounds like the other factors: the first five levels multiply karma per win by 2 * 3 * 3 * 5
// * 10 = 900.
constexpr std::array<PriceValue, 15> kKarmaPerWin{{
    {100.f, 2.f},       {500.f, 3.f},       {3000.f, 3.f},      {20000.f, 5.f},
    {25000.f, 10.f},    {150000.f, 1.5f},   {250000.f, 2.f},    {700000.f, 3.f},
    {2000000.f, 4.f},   {10000000.f, 5.f},  {1e8f, 2.f},        {2.5e8f, 3.f},
    {1e9f, 4.f},        {5e9f, 4.f},        {2.5e10f, 7.f},
}};

// Small factors still add up, since each multiplies the figure left by the last: three levels give
// 2 * 2 * 1.2 = 4.8.
constexpr std::array<PriceValue, 12> kKarmaChance{{
    {200.f, 2.f},       {300.f, 2.f},       {1000.f, 1.2f},     {5000.f, 1.1f},
    {50000.f, 1.1f},    {500000.f, 1.1f},   {1000000.f, 1.2f},  {5000000.f, 1.2f},
    {10000000.f, 1.1f}, {7e8f, 1.1f},       {1e10f, 1.1f},      {5e11f, 1.1f},
}};

// Each value replaces the one before, so the seconds must keep falling, here from 300 to 5; a
// higher value further down would make a purchase slow the karma.
constexpr std::array<PriceValue, 11> kSecondsPerKarma{{
    {100.f, 300.f},     {300.f, 200.f},     {1000.f, 100.f},    {2000.f, 80.f},
    {5000.f, 60.f},     {15000.f, 50.f},    {100000.f, 40.f},   {500000.f, 30.f},
    {1000000.f, 20.f},  {3000000.f, 10.f},  {7e8f, 5.f},
}};

// The first three levels together multiply AP per press by 2 * 3 * 4 = 24.
constexpr std::array<PriceValue, 20> kAPPerPress{{
    {200.f, 2.f},       {500.f, 3.f},       {1500.f, 4.f},      {10000.f, 5.f},
    {50000.f, 10.f},    {100000.f, 15.f},   {200000.f, 7.f},    {500000.f, 10.f},
    {1000000.f, 15.f},  {2000000.f, 10.f},  {3000000.f, 5.f},   {5000000.f, 5.f},
    {7000000.f, 15.f},  {10000000.f, 7.f},  {2e7f, 20.f},       {5e7f, 10.f},
    {1e8f, 15.f},       {2e8f, 20.f},       {3e8f, 20.f},       {5e9f, 50.f},
}};

}  // namespace

// The multiplier scales the shared base prices: level 1 of the third row costs 500 * 100 = 50000
// before any discount and adds 100. Rows with a gain slot of -1 have their gain written plainly.
const std::array<AutoClickerRow, 8> kAutoClickers{{
    {kFirstAutoClicker, 1.0, 1, 39, -1},
    {kOtherAutoClickers, 1.0, 4, 40, -1},
    {kOtherAutoClickers, 100.0, 100, 89, -1},
    {kOtherAutoClickers, 12300.0, 1000, 78, 79},
    {kOtherAutoClickers, 578100.0, 5000, 80, 81},
    {kOtherAutoClickers, 19655400.0, 25000, 82, 83},
    {kOtherAutoClickers, 530695808.0, 100000, 84, 85},
    {kOtherAutoClickers, 11144611840.0, 2000000, 86, 87},
}};

const KarmaStoreRow kButton1{kMoneyPerPress, KarmaEffect::MoneyPerPress, 12, "x{0}", -1};
const KarmaStoreRow kButton2{kAutoIncome, KarmaEffect::AutoIncome, 13, "x{0}", -1};
const KarmaStoreRow kButton3{kKarmaPerWin, KarmaEffect::KarmaPerWin, 14, "x{0}", -1};
const KarmaStoreRow kButton4{kKarmaChance, KarmaEffect::KarmaChance, 15, "x{0}", -1};
// The one description here that uses {1}, so it needs a karma slot; with -1 the karma figure would
// come out blank. At level 1 the second line reads "300 Sec".
const KarmaStoreRow kButton6{kSecondsPerKarma, KarmaEffect::SecondsPerKarma, 17,
                             "+{1} Karma per\n{0} Sec", 88};
const KarmaStoreRow kButton7{kAPPerPress, KarmaEffect::APPerPress, 18, "x{0}", -1};
// The empty span makes Levels() return 0, which ShopItem takes as a ladder without end. The value
// is then 1, so the card reads "+1".
const KarmaStoreRow kButton9{{}, KarmaEffect::Emerald, 60, "+{0}", -1};

// Divisors, so a larger value means a shorter timer: 1.2 takes 60 minutes down to 50. None may be
// zero.
const std::array<PriceValue, 5> kExchangeTimer{{
    {2500.f, 1.2f}, {10000.f, 1.25f}, {100000.f, 2.f}, {1000000.f, 2.f}, {1.001e9f, 2.f},
}};

// Each factor applies to the full price and replaces the last, so the values must keep falling for
// a level to be worth buying.
const std::array<PriceValue, 10> kDiscount{{
    {200.f, 0.9f},       {5000.f, 0.8f},      {10000.f, 0.7f},  {50000.f, 0.6f},
    {100000.f, 0.55f},   {3000000.f, 0.5f},   {10000000.f, 0.45f}, {1e8f, 0.35f},
    {1e9f, 0.25f},       {7.77e10f, 0.2f},
}};
// clang-format on

}  // namespace game::ladders
