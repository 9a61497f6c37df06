// The calendar of the daily months: month index i is the i-th month after 1 October of the year before
// the current one. The records of a daily month are kept under keys that carry its calendar year and
// month, so that a new year starts its months unsolved, and a month holds as many levels as it has days.
#pragma once

#include <string>

namespace Data {
class DataRoot;
}

struct DailyMonth {
    int year = 0;
    int month = 1;  // 1 to 12
    int days = 30;
};

DailyMonth DailyMonthOf(int currentYear, int index);
int DaysInMonth(int year, int month);
// The current local year on the running world's clock.
int CurrentLocalYear();
std::string DailyPackKey(const DailyMonth& month);
std::string DailyLevelKey(const DailyMonth& month, int day);
// Gives every daily pack and level its dated key and trims each pack to its month's days.
void DateDailyPacks(Data::DataRoot& root, int currentYear);
