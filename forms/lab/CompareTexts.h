#pragma once
// The comparison charts' texts in the window's language, and the names of the error
// models the page offers ("随机差错 4 位", "突发差错 3–12 位中最坏").
#include "chart/CompareCharts.h"

chart::CompareChartTexts compareChartTexts();
// Every model the page offers: random 1..12, burst 3..12, then the two worst cases.
std::vector<crc8::RankBy> comparedModels();
