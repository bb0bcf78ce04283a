// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpwindow.h"

#include "shell/helpfiles.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace kalventor::shell {

namespace {

/// Reads the pages and pictures of the help file; other links leave for the desktop.
class HelpBrowser : public QTextBrowser {
public:
    // The engine comes through a getter rather than a pointer because the window swaps engines on
    // every load. Each call reads whichever engine is current at that moment, or null.
    HelpBrowser(std::function<const QHelpEngine*()> engine, QWidget* parent)
        : QTextBrowser(parent), m_engine(std::move(engine)) {
        // With automatic opening off, a click only emits anchorClicked, and the lambda below
        // decides where each link goes.
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            if (link.scheme() == QLatin1String("qthelp") || link.isRelative()) {
                setSource(source().resolved(link));
            } else {
                QDesktopServices::openUrl(link);
            }
        });
    }

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        const QHelpEngine* engine = m_engine();
        // With no engine (before the first load, or after a failed one), qthelp URLs fall through
        // to QTextBrowser's own loading.
        if (url.scheme() == QLatin1String("qthelp") && engine != nullptr) {
            return engine->fileData(url);
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    // the browser outlives every engine the window replaces; it reads the current one
    std::function<const QHelpEngine*()> m_engine;
};

} // namespace

// The window starts with the button bar and the page only; load adds the contents and search tabs.
// retranslate must run after buildLayout because it names the buttons that buildLayout creates.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    resize(820, 560);
    buildLayout();
    retranslate();
}

// Members are destroyed before QWidget's destructor deletes children. Without this line, m_engine
// would be gone while the tabs still held the widgets it made.
HelpWindow::~HelpWindow() {
    // the engine's own widgets go before the engine that feeds them
    delete m_tabs;
}

void HelpWindow::buildLayout() {
    auto* column = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // Each call appends one tool button to the bar, so the buttons appear in creation order: back,
    // forward, contents. Their texts come later from retranslate.
    const auto button = [this, bar](QStyle::StandardPixmap icon) {
        auto* tool = new QToolButton(this);
        tool->setIcon(style()->standardIcon(icon));
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(tool);
        return tool;
    };
    m_back = button(QStyle::SP_ArrowBack);
    m_forward = button(QStyle::SP_ArrowForward);
    m_home = button(QStyle::SP_DirHomeIcon);
    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_forward->setObjectName(QStringLiteral("HelpForward"));
    m_home->setObjectName(QStringLiteral("HelpContents"));
    bar->addStretch();
    column->addLayout(bar);
    m_splitter = new QSplitter(this);
    // m_engine is still null here, and every load replaces it, hence the getter.
    m_browser = new HelpBrowser([this] { return m_engine.get(); }, m_splitter);
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    m_splitter->addWidget(m_browser);
    column->addWidget(m_splitter);
    connectNavigation();
}

// This runs from the constructor, after each load and on every LanguageChange. Tab texts follow
// load's order: contents at index 0, search at index 1.
void HelpWindow::retranslate() {
    setWindowTitle(tr("Kalventor help"));
    const auto name = [](QToolButton* tool, const QString& text) {
        tool->setText(text);
        tool->setToolTip(text);
    };
    name(m_back, tr("Back"));
    name(m_forward, tr("Forward"));
    name(m_home, tr("Contents"));
    if (m_tabs) {
        m_tabs->setTabText(0, tr("Contents"));
        m_tabs->setTabText(1, tr("Search"));
    }
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void HelpWindow::connectNavigation() {
    // Both buttons start disabled; the browser's availability signals enable them once there is
    // history to move through.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // Before the first load showId returns false, so this button does nothing then.
    connect(m_home, &QToolButton::clicked, this, [this] { showId(helpfiles::contentsId()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
}

// Each file gets a fresh engine and collection: the contents tree and the search index then
// hold that file alone.
void HelpWindow::resetEngine() {
    // The order matters. The tabs holding the old engine's widgets go first, then the old engine,
    // and only then the old temporary folder. Replacing the folder deletes it together with the
    // collection file the old engine used.
    delete m_tabs;
    m_engine.reset();
    m_collectionFolder = std::make_unique<QTemporaryDir>();
    m_engine = std::make_unique<QHelpEngine>(
        m_collectionFolder->filePath(QStringLiteral("kalventor.qhc")));
    // the collection is the window's own, written as files are registered
    m_engine->setReadOnly(false);
}

bool HelpWindow::load(const QString& path) {
    // The namespace is read before anything is torn down, so a path that is not a help file leaves
    // the shown file, engine and tabs as they were.
    const QString name = QHelpEngineCore::namespaceName(path);
    if (name.isEmpty()) {
        return false;
    }
    resetEngine();
    // Past this point the old tabs and engine are already gone, so a failure here leaves no engine
    // and no loaded file.
    if (!m_engine->setupData() || !m_engine->registerDocumentation(path)) {
        m_engine.reset();
        m_loadedFile.clear();
        return false;
    }
    m_loadedFile = path;
    m_namespace = name;
    // The earlier pages were read through the engine just dropped, so back and forward start
    // afresh.
    m_browser->clearHistory();
    auto* tabs = new QTabWidget(m_splitter);
    m_tabs = tabs;
    tabs->setObjectName(QStringLiteral("HelpTabs"));
    QHelpContentWidget* contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContentsTree"));
    tabs->addTab(contents, QString());
    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget(tabs);
    auto* searchColumn = new QVBoxLayout(searchPage);
    searchColumn->addWidget(search->queryWidget());
    searchColumn->addWidget(search->resultWidget(), 1);
    tabs->addTab(searchPage, QString());
    retranslate();
    // Inserting at index 0 puts the tabs left of the page. The page then sits at index 1, and the
    // stretch factor gives it any extra width. 240 plus 580 equals the window's starting width of
    // 820.
    m_splitter->insertWidget(0, tabs);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({240, 580});
    const auto show = [this](const QUrl& page) { m_browser->setSource(page); };
    connect(contents, &QHelpContentWidget::linkActivated, m_browser, show);
    // the tree opens unfolded and follows the page shown
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
            [this, contents] {
                // The tree's items exist only once the model reports them created, so unfolding
                // (top level only) and selecting wait for this signal.
                contents->expandToDepth(0);
                selectInContents(m_browser->source());
            });
    connect(m_browser, &QTextBrowser::sourceChanged, contents,
            [this](const QUrl& page) { selectInContents(page); });
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, m_browser, show);
    search->reindexDocumentation();
    return true;
}

void HelpWindow::selectInContents(const QUrl& page) {
    QHelpContentWidget* contents = m_engine ? m_engine->contentWidget() : nullptr;
    if (contents == nullptr) {
        return;
    }
    const QModelIndex item = contents->indexOf(page.adjusted(QUrl::RemoveFragment));
    if (item.isValid()) {
        contents->setCurrentIndex(item);
    }
}

bool HelpWindow::showId(const QString& id) {
    if (!m_engine) {
        return false;
    }
    // A keyword may map to several pages; the first one is shown. With no match the current page
    // stays.
    const QList<QHelpLink> pages = m_engine->documentsForIdentifier(id);
    if (pages.isEmpty()) {
        return false;
    }
    m_browser->setSource(pages.first().url);
    return true;
}

QUrl HelpWindow::currentPage() const {
    return m_browser->source();
}

QTextBrowser& HelpWindow::browser() const {
    return *m_browser;
}

} // namespace kalventor::shell
