#pragma once
// Batch experiments: millions of damaged frames on all cores for the main window's word
// and data length, with a progress bar and Cancel, drawn as the chart of
// `crc8-lab --plot`, and exported as PNG, SVG or CSV. The run goes through
// QtConcurrent::run; the window stays free while it runs.
#include "forms/lab/LabPage.h"

#include "core/Experiment.h"
#include "ui_ExperimentPage.h"

#include <QFutureWatcher>

#include <atomic>
#include <functional>

class ExperimentPage : public LabPage, public Ui::ExperimentPage
{
    Q_OBJECT
public:
    explicit ExperimentPage(QWidget *parent = nullptr);
    ~ExperimentPage() override;

    void refresh(const LabSetting &s) override;
    bool busy() const override { return experimentRunning(); }

    // From Run until the page has taken the result.
    bool experimentRunning() const { return m_running; }
    const crc8::ExperimentResult &lastExperiment() const { return m_result; }

    // Where an export goes: asked with a default file name, returns the chosen path or
    // an empty text for cancel. Tests replace it.
    std::function<QString(const QString &defaultName)> chooseExportPath;
    // The threads a run spreads its trials over: 0 for one a core. Tests that must see a
    // run still going set 1, as a run on many cores ends within a fraction of a second.
    int runThreads = 0;

public Q_SLOTS:
    void ButtonRunClick();
    void ButtonCancelClick();
    void ButtonExportClick();

private:
    void finishExperiment();

    QFutureWatcher<crc8::ExperimentResult> m_watcher;
    std::atomic<bool> m_cancel{false}; // the core's own cancel flag
    bool m_running = false;
    crc8::ExperimentResult m_result;    // the one the chart shows
};
