#pragma once

#include <QDialog>

class QLineEdit;

// "Set Tab Stops": the distance in characters, an integer from 1 to 16.
class TabStopsDialog : public QDialog {
    Q_OBJECT

public:
    explicit TabStopsDialog(int characters, QWidget* parent = nullptr);
    int Characters() const { return characters_; }
    QLineEdit* Field() const { return field_; }

    // Refuses a value outside 1 to 16 with a message, leaving the dialog open.
    void accept() override;

private:
    QLineEdit* field_;
    int characters_;
};
