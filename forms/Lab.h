#pragma once
// The lab window: what the simulator shows set against the theory. Four pages:
// - expected against observed: the exact chance that a damaged frame passes for the
//   main window's current word, data length and error setting, beside the rate counted
//   over the sends made with that setting and its 95 % interval;
// - each miss explained: the frames as bits, the error pattern E(x) and E(x) = Q(x)G(x);
// - the generator's profile: factors, period, distances, check value;
// - batch experiments on worker threads, drawn as the chart of `crc8-lab --plot`.
//
// It listens to the main window's frameSent(): per send it only counts and keeps the
// record of a miss (O(1)), and it redraws at most ten times a second from a timer,
// so it does not slow continuous sending. It reads the generator word through
// generatorWord(), which leaves the main window's displays alone. One instance, made
// at start-up and shown and hidden from then on; the controls are those of
// resources/Lab.ui, public under their layout names.
//
//   FormLab = new TFormLab(nullptr);
//   FormLab->watch(Form1);
#include "forms/CDialog.h"

#include "core/Experiment.h"
#include "core/MissTally.h"
#include "core/SendCycle.h"
#include "ui_Lab.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class QTimer;
class TForm1;
class MissListModel;

class TFormLab : public TCDialogForm, public Ui::TFormLab
{
    Q_OBJECT
public:
    explicit TFormLab(QWidget *owner = nullptr);
    ~TFormLab() override;

    // What the lab reads of the main window: generator word, data bytes, error setting.
    struct Setting {
        int generator = 0x107;
        QByteArray data;
        crc8::ErrorSetting error;
    };
    std::function<Setting()> readSetting = [] { return Setting{}; };

    // Listens to the sends of `main` and reads its setting from now on.
    void watch(TForm1 *main);

    // Where an export goes: asked with a default file name, returns the chosen path or
    // an empty text for cancel. Tests replace it.
    std::function<QString(const QString &defaultName)> chooseExportPath;

    // Brings every page up to date now, as the next tick of the timer would.
    void refresh();

    bool experimentRunning() const { return m_worker.joinable(); }
    const crc8::ExperimentResult &lastExperiment() const { return m_result; }

    static constexpr int kRefreshMs = 100;  // at most ten redraws a second
    static constexpr int kKeptMisses = 10000; // the newest records kept in the list

public Q_SLOTS:
    void frameSent(const crc8::SendOutcome &outcome);
    void ButtonRunClick();
    void ButtonCancelClick();
    void ButtonExportClick();
    void ButtonResetCountsClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refreshExpected(const Setting &s);
    void refreshMisses();
    void refreshExplanation();
    void refreshProfile(int generator);
    void refreshExperimentPlan(const Setting &s);
    void pollExperiment();
    void finishExperiment();
    QString askExportPath(const QString &defaultName);
    QString explanationText(int row) const;

    QTimer *m_refresh = nullptr;
    crc8::MissTally m_tally;
    MissListModel *m_misses = nullptr;

    // What the pages show now, to redraw only what changed.
    int m_expectedGenerator = -1;
    qsizetype m_expectedBytes = -1;
    crc8::ErrorSetting m_expectedError{-1, crc8::ErrorKind::Random};
    crc8::Expectation m_expectation;
    crc8::MissCount m_shownCount{~0ull, ~0ull};
    int m_profileGenerator = -1;
    int m_explainedRow = -2;
    bool m_selecting = false; // the lab itself moves the selection

    // The experiment on its worker thread.
    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_finished{false};
    std::atomic<std::uint64_t> m_done{0};
    std::atomic<std::uint64_t> m_total{1};
    std::mutex m_resultLock;
    crc8::ExperimentResult m_pendingResult; // written by the worker, under m_resultLock
    crc8::ExperimentResult m_result;        // the one the chart shows
};

extern TFormLab *FormLab;
