#pragma once
// The lab page for the CRCs a student meets outside this program:
// - the main window's data under every CRC-8 of the catalogue, the one this program
//   computes marked, each difference explained in one line, and a field that finds
//   which parameters give a value an online calculator showed;
// - on the student's own frame, why an initial value and a final XOR change every CRC
//   yet no error's fate, and what an initial value does catch (leading zero bytes);
// - CRC-8 (the main window's word), CRC-16 (1021H, 8005H) and CRC-32 (04C11DB7H,
//   1EDC6F41H) side by side: the exact chance of a miss for the main window's error
//   setting and their Hamming distance, at the main window's length and at a 1500-byte
//   payload, in a table and on a chart over the length. The 32-bit figures take seconds:
//   they run on the thread pool with progress and Cancel.
//
//   auto *page = new OtherCrcsPage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
#include "core/WideDistance.h"
#include "forms/lab/LabPage.h"
#include "ui_OtherCrcsPage.h"

#include <QFutureWatcher>
#include <QList>

#include <atomic>
#include <map>
#include <memory>

class QChartView;

class OtherCrcsPage : public LabPage, public Ui::OtherCrcsPage
{
    Q_OBJECT
public:
    explicit OtherCrcsPage(QWidget *parent = nullptr);
    ~OtherCrcsPage() override;

    void refresh(const LabSetting &setting) override;
    bool busy() const override { return m_computing; }

    // The long frame of the comparison: an Ethernet payload of 1500 bytes. Tests take a
    // shorter one.
    void setPayloadBytes(int bytes);
    int payloadBytes() const { return m_payloadBytes; }

    // One generator of the comparison at one data length, as the thread pool brings it.
    struct Job {
        int width = 8;
        std::uint32_t poly = 0x07;
        int dataBytes = 1;
    };
    struct Done {
        Job job;
        std::optional<crc8::WideMissTable> table; // empty when cancelled
    };

private:
    void showCatalogue();
    void EditValueChanged();
    void showInit();
    void scheduleWidths();
    void widthsDone();
    void ButtonCancelClick();
    void showWidths();

    LabSetting m_setting;
    bool m_started = false;
    bool m_widthsShown = false; // the comparison is computed for m_setting
    int m_payloadBytes = 1500;
    QChartView *m_chartView = nullptr;

    // Tables by (width, poly, data bytes).
    using Key = std::tuple<int, std::uint32_t, int>;
    std::map<Key, crc8::WideMissTable> m_tables;
    QFutureWatcher<Done> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_again = false;
    bool m_computing = false; // from the start of a run until its results are shown
    bool m_cancelled = false;
};
