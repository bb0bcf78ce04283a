// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The smallest Qt Widgets window program: the peer bench_startup compares the window
// program's start and footprint with.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Kalventor's start-up peer"));
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
