// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/schematicswindow.h"

#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

// Resources compiled into a static library are registered by hand.
static void registerSchematicsResource() {
    // Q_INIT_RESOURCE must be used outside any namespace, hence this free function.
    Q_INIT_RESOURCE(schematics);
}

namespace kalventor::shell {

SchematicsWindow::SchematicsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The static local runs the registration once, on the first window made, before the drawing is
    // loaded from its resource path.
    static const bool registered = (registerSchematicsResource(), true);
    (void)registered;
    setWindowTitle(tr("Schematics"));
    auto* svg = new QSvgWidget(QString::fromLatin1(drawing), this);
    svg->setObjectName(QStringLiteral("SchematicsDrawing"));
    svg->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(svg);
    // The window opens at the drawing's size hint, but never smaller than 640 × 420.
    resize(svg->sizeHint().expandedTo(QSize(640, 420)));
}

void SchematicsWindow::MenuSchematicsClick() {
    show();
    raise();
    activateWindow();
}

} // namespace kalventor::shell
