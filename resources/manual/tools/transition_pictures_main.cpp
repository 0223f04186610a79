// transition_pictures OLD.png NEW.png DIR: writes DIR/NAME.png, the middle step of every effect
// keyword from the old screen to the new one, NAME being the keyword as scripts write it.

#include <QGuiApplication>
#include <QImage>
#include <iostream>

#include "resources/manual/tools/middle_step.h"
#include "script/keyword_table.h"
#include "script/token_kind.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: transition_pictures OLD.png NEW.png DIR\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QImage oldScreen(QString::fromLocal8Bit(argv[1]));
    const QImage newScreen(QString::fromLocal8Bit(argv[2]));
    const QString dir = QString::fromLocal8Bit(argv[3]);
    for (std::int32_t kind = Kind::SlowDissolve; kind <= Kind::FastWipeLeft; ++kind) {
        const std::string name = TokenKindName(kind);
        const QImage picture = MiddleStepPicture(oldScreen, newScreen, kind);
        if (picture.isNull() || !picture.save(dir + "/" + QString::fromStdString(name) + ".png")) {
            std::cerr << "transition_pictures: cannot make the picture of " << name << "\n";
            return 1;
        }
    }
    return 0;
}
