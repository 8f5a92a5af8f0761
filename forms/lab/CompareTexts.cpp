/*
 * Supplies the comparison charts' wording and the list of error models. Both are built afresh on
 * each call, so the texts follow the translator in force at that moment.
 */
#include "forms/lab/CompareTexts.h"

#include <QCoreApplication>

chart::CompareChartTexts compareChartTexts()
{
    chart::CompareChartTexts t;
    // %1 and %2 stay unfilled here, so a translation has to keep them.
    t.missTitle = QCoreApplication::translate("CompareCharts", "漏检概率：%1");
    t.dataBytes = QCoreApplication::translate("CompareCharts", "数据字节数");
    t.probability = QCoreApplication::translate("CompareCharts", "漏检概率");
    t.zeroRow = QCoreApplication::translate("CompareCharts", "0：这些长度下从不漏检");
    t.sameAs = QCoreApplication::translate("CompareCharts", "%1（与 %2 相同）");
    t.distanceTitle = QCoreApplication::translate("CompareCharts", "汉明距离（每个少于 d 位的差错都能检出）");
    t.randomWorst = QCoreApplication::translate("CompareCharts", "随机差错 1–12 位中最坏");
    t.burstWorst = QCoreApplication::translate("CompareCharts", "突发差错 3–12 位中最坏");
    t.randomBits = QCoreApplication::translate("CompareCharts", "随机差错 %1 位");
    t.burstBits = QCoreApplication::translate("CompareCharts", "突发差错 %1 位");
    return t;
}

std::vector<crc8::RankBy> comparedModels()
{
    using crc8::ErrorKind;
    std::vector<crc8::RankBy> m;
    // The order matters: fillCompareTable() numbers its rows by it. With a limit of 12 the list
    // has 12 + 10 + 2 = 24 entries.
    for (int k = 1; k <= crc8::kMaxErrorBits; ++k)
        m.push_back({ErrorKind::Random, k});
    for (int n = 3; n <= crc8::kMaxErrorBits; ++n)
        m.push_back({ErrorKind::Burst, n});
    // A bit count of 0 stands for the worst case of its kind.
    m.push_back({ErrorKind::Random, 0});
    m.push_back({ErrorKind::Burst, 0});
    return m;
}
