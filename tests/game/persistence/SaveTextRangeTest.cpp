// Every value a field can hold is saved as a text its own load takes back,
// close to the value by the rounding of the key's form.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "game/persistence/OfflineScript.h"
#include "game/persistence/SaveKeys.h"
#include "support/WorkshopFixture.h"

namespace {

using game::SaveKey;
using game::TextForms::Form;
namespace tf = game::TextForms;

std::string Exact(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

std::vector<double> Doubles() {
  std::vector<double> v = {
      DBL_MAX,
      DBL_MIN,
      DBL_TRUE_MIN,
      FLT_MAX,
      FLT_MIN,
      FLT_TRUE_MIN,
      0.0,
      1.797693134862315e308,  // the first that 15 digits round up past the range
      1.797693134862314e308,
      std::nextafter(DBL_MAX, 0.0),
      std::nextafter(double{FLT_MAX}, DBL_MAX),
      999999999999999.5,
      0.000099999999999999995,
      16777217.0};
  // Around each power of 1000 the big-number text steps at.
  for (int i = 0; i <= 19; ++i) {
    const double step = std::pow(1000.0, i);
    for (double near : {step, std::nextafter(step, 0.0), std::nextafter(step, DBL_MAX),
                        step * (1 - 5e-16), step * (1 + 5e-16), step * 0.9999999999999995}) {
      v.push_back(near);
    }
  }
  std::mt19937_64 random(20261226);
  for (int i = 0; i < 1500; ++i) {
    const std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) v.push_back(d);
    v.push_back(std::ldexp(std::uniform_real_distribution<double>(0.5, 1.0)(random),
                           std::uniform_int_distribution<int>(-1074, 1024)(random)));
  }
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);  // -0 among them
  return v;
}

std::vector<double> Floats() {
  std::vector<double> v = {FLT_MAX, FLT_MIN,      FLT_TRUE_MIN,
                           0.0,     59.5f,        60.f,
                           1e7f,    2147483648.f, std::nextafter(FLT_MAX, 0.f)};
  for (int i = 0; i <= 12; ++i) {
    const float step = static_cast<float>(std::pow(1000.0, i));
    for (float near : {step, std::nextafter(step, 0.f), std::nextafter(step, FLT_MAX)}) {
      v.push_back(near);
    }
  }
  std::mt19937 random(20261226);
  for (int i = 0; i < 1500; ++i) {
    const std::uint32_t bits = random();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) v.push_back(f);
  }
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
  return v;
}

struct SaveTextRangeTest : testing_support::WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;
    Build();
  }
  const std::vector<SaveKey>& keys() { return c().OfflineScript->keys(); }

  // How a test value gets into the field of `row`, and which values it takes.
  struct Setter {
    std::function<bool(double)> set;
    std::vector<double> values;
  };
  Setter SetterOf(const SaveKey& row) {
    auto viaRead = [&row](std::function<std::string(double)> text) {
      return [&row, text](double v) { return row.read(text(v)); };
    };
    if (row.key == "TotalEmeralds") {  // a double read back through single precision
      return {[this](double v) { return (c().DonatScript->TotalEmeralds = v, true); }, Doubles()};
    }
    if (row.key == "Button5TempTime") {  // a float read back as an int
      return {[this](double v) { return (c().Button5->TempTime = static_cast<float>(v), true); },
              Floats()};
    }
    if (row.form != row.readForm) return {};
    switch (row.form) {
      case Form::Double:
        return {viaRead(Exact), Doubles()};
      case Form::Float:
        return {viaRead(Exact), Floats()};
      case Form::Int:
      case Form::IntEntry:
        return {viaRead([](double v) { return std::to_string(static_cast<long long>(v)); }),
                {0, 1, -1, 12, INT_MAX, INT_MIN, 1e9, -1e9}};
      case Form::Bool:
        return {viaRead([](double v) { return v != 0 ? "True" : "False"; }), {0, 1}};
      case Form::Text:
        return {viaRead([](double v) { return v != 0 ? "Ünïcode name" : ""; }), {0, 1}};
      case Form::TimeStamp:
        return {};
    }
    return {};
  }
};

// What the text's load gives, and how far from `v` its form may round it.
struct Back {
  std::optional<double> value;
  double slack;
};
Back ReadBack(Form readForm, Form writeForm, const std::string& text, double v) {
  switch (readForm) {
    case Form::Double:
      return {tf::ParseDouble(text), 1e-14 * std::fabs(v) + DBL_TRUE_MIN};
    case Form::Float:
      // A double beyond the float range is taken as the largest float.
      if (writeForm == Form::Double && std::fabs(v) > FLT_MAX) {
        return {tf::ParseFloat(text), std::fabs(v) - FLT_MAX};
      }
      return {tf::ParseFloat(text), 1e-6 * std::fabs(v) + FLT_TRUE_MIN};
    case Form::Int:
    case Form::IntEntry: {
      const auto i = tf::ParseInt(text);
      const double whole = std::clamp(std::nearbyint(v), double{INT_MIN}, double{INT_MAX});
      return {i ? std::optional<double>(*i) : std::nullopt, std::fabs(whole - v)};
    }
    default:
      return {std::nullopt, 0};
  }
}

TEST_F(SaveTextRangeTest, EveryKeysTextReadsBackFiniteWithinItsFormsRounding) {
  std::vector<std::string> faults;
  std::size_t checked = 0;
  for (const SaveKey& row : keys()) {
    if (row.form == Form::TimeStamp) continue;  // the save's own moment
    const Setter setter = SetterOf(row);
    if (!setter.set) {
      ADD_FAILURE() << row.key << ": no way to put a value into its field";
      continue;
    }
    for (double v : setter.values) {
      ++checked;
      if (!setter.set(v)) {
        faults.push_back(row.key + ": cannot set " + Exact(v));
        continue;
      }
      const std::string text = row.text().value_or("<none>");
      if (!tf::Parses(row.readForm, text)) {
        faults.push_back(row.key + " = " + Exact(v) + " is saved as \"" + text +
                         "\", which its load refuses");
        continue;
      }
      const bool numeric = row.readForm != Form::Bool && row.readForm != Form::Text;
      if (numeric) {
        const Back back = ReadBack(row.readForm, row.form, text, v);
        if (!back.value || !std::isfinite(*back.value) || std::fabs(*back.value - v) > back.slack) {
          faults.push_back(row.key + " = " + Exact(v) + " is saved as \"" + text + "\"");
          continue;
        }
      }
      if (!row.read(text)) {
        faults.push_back(row.key + ": the load refuses \"" + text + "\"");
        continue;
      }
      // The reloaded value is saved as the same text (15 digits survive a
      // double; 7 need not survive a float).
      const bool stable = row.form == row.readForm && row.form != Form::Float;
      if (stable && row.text() != text) {
        faults.push_back(row.key + ": \"" + text + "\" comes back as \"" + row.text().value_or("") +
                         "\"");
      }
    }
  }
  EXPECT_GT(checked, 100000u);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

// The largest values in every field: the save refuses nothing and a new start
// reads them all back, finite.
TEST_F(SaveTextRangeTest, ASaveAtTheTopOfEveryRangeLoadsWhole) {
  for (const SaveKey& row : keys()) {
    if (row.form == Form::TimeStamp) continue;
    const Setter setter = SetterOf(row);
    ASSERT_TRUE(setter.set) << row.key;
    ASSERT_TRUE(setter.set(setter.values.front())) << row.key;  // DBL_MAX, FLT_MAX, 0, ...
  }
  c().LevelsSwordGenerator->SwordSpec.assign(5, DBL_MAX);
  c().OfflineScript->Save();
  for (const std::string& line : engine::DebugLog::History()) {
    EXPECT_EQ(line.find("save:"), std::string::npos) << line;
  }
  EXPECT_EQ(prefs_.GetString("SwordSpec11", ""), "1.79769313486231E+308");
  EXPECT_EQ(prefs_.GetString("TotalEmeralds", ""), "3.40282346638529E+38");

  Build();
  for (const std::string& line : engine::DebugLog::History()) {
    EXPECT_EQ(line.find("does not parse"), std::string::npos) << line;
  }
  EXPECT_EQ(c().LevelsSwordGenerator->SwordSpec[0], 1.79769313486231e308);
  EXPECT_EQ(c().DonatScript->TotalEmeralds, double{FLT_MAX});
  EXPECT_TRUE(std::isfinite(c().ButtonClicker->TotalClicks));
}

}  // namespace

namespace {

// A value no text holds is refused by every autosave: one line, then counted.
TEST_F(SaveTextRangeTest, ARefusalRepeatedEverySaveIsLoggedOnce) {
  c().KarmaScript->UpgradedKarma = std::nanf("");
  Step(1.f, 50);  // ten autosaves
  int lines = 0;
  for (const std::string& line : engine::DebugLog::History()) {
    lines += line.find("save: UpgradedKarma") != std::string::npos;
  }
  EXPECT_EQ(lines, 1);
  engine::DebugLog::FlushRepeats();
  EXPECT_NE(engine::DebugLog::History().back().find("save: UpgradedKarma holds NaN; the stored "
                                                    "value is kept (9 more times in"),
            std::string::npos)
      << engine::DebugLog::History().back();
}

}  // namespace
