#pragma once
// The CRC register drawn as a circuit: eight cells x^7 ... x^0 from left to right, bits
// moving left one cell a step; the bit that leaves x^7 runs back over the top and is
// folded into every cell whose generator term is 1, through an exclusive-or gate in
// front of that cell, while a 0 enters x^0 from the right. Below the cells, the byte
// that `CRC ^= Ch` folds into all eight at once.
//
//   auto *c = new RegisterCircuit;
//   c->setState({0x107, 0x8E, 0x1C, RegisterCircuit::Phase::Shift, 1, 0});
#include <QWidget>

#include <cstdint>

class RegisterCircuit : public QWidget
{
    Q_OBJECT
public:
    enum class Phase {
        Idle,  // nothing run yet
        XorIn, // the byte was just folded in
        Shift, // a step was just made
    };
    struct State {
        int generator = 0x107;
        std::uint8_t cells = 0;   // bit k is cell x^k
        std::uint8_t changed = 0; // cells the last line changed
        Phase phase = Phase::Idle;
        int feedback = 0;         // Shift: the bit that left x^7 and was fed back
        std::uint8_t byte = 0;    // XorIn: Ch
        friend bool operator==(const State &, const State &) = default;
    };

    explicit RegisterCircuit(QWidget *parent = nullptr);

    void setState(const State &state);
    const State &state() const { return m_state; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    State m_state;
};
