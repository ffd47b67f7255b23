/*
 * Gives a screen reader the sentences said after actions and the reports of changed widgets.
 * announce finds the form's SpokenBar, or makes it on the first sentence, takes its next Spoken
 * child in turn, sets that child's text and raises ObjectShow on it. spokenAccessible hands out
 * the accessible objects: the bar as a StatusBar whose children are its sentences, and each
 * sentence as a Notification named by its text. post and announce pass everything to a hook
 * instead when one is set, and the hooks live in process-wide statics.
 */
#include "spokensentences.h"

#include "SUnit1.h"

#include <QAccessibleObject>
#include <QWindow>

namespace accessibility {

namespace {

class SpokenBarAccessible final : public QAccessibleObject {
public:
    explicit SpokenBarAccessible(SpokenBar* bar) : QAccessibleObject(bar) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(bar()->at(index));
    }
    int childCount() const override { return SpokenBar::kSentences; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : bar()->indexOf(child->object());
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override {
        // The bar's parent is the form, so the form's window is the bar's.
        return static_cast<QWidget*>(object()->parent())->windowHandle();
    }

private:
    SpokenBar* bar() const { return static_cast<SpokenBar*>(object()); }
};

class SpokenAccessible final : public QAccessibleObject {
public:
    explicit SpokenAccessible(Spoken* spoken) : QAccessibleObject(spoken) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Only the Name carries the sentence; it is what is spoken when the object is shown.
        return t == QAccessible::Name ? static_cast<Spoken*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override {
        // A sentence's parent is the bar and its grandparent is the form.
        return static_cast<QWidget*>(object()->parent()->parent())->windowHandle();
    }
};

std::function<void(QObject*, QAccessible::Event)>& reportHook() {
    // An empty function means no hook, and the accessibility framework is used.
    static std::function<void(QObject*, QAccessible::Event)> hook;
    return hook;
}

std::function<void(const QString&)>& announcementHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

} // namespace

SpokenBar::SpokenBar(TForm1* form) : QObject(form) {
    setObjectName(QStringLiteral("spokenSentences"));
    // The Spoken objects are made first and in order, so at(i) and indexOf agree with the i-th
    // child.
    for (int i = 0; i < kSentences; ++i)
        new Spoken(this);
}

SpokenBar* SpokenBar::of(const TForm1& form) {
    return form.findChild<SpokenBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* spokenAccessible(QObject* object) {
    if (auto* spoken = qobject_cast<Spoken*>(object))
        return new SpokenAccessible(spoken);
    if (auto* bar = qobject_cast<SpokenBar*>(object))
        return new SpokenBarAccessible(bar);
    return nullptr;
}

void setReportHook(std::function<void(QObject*, QAccessible::Event)> hook) {
    reportHook() = std::move(hook);
}

void setAnnouncementHook(std::function<void(const QString&)> hook) {
    announcementHook() = std::move(hook);
}

void post(QWidget* widget, QAccessible::Event event) {
    if (reportHook()) {
        reportHook()(widget, event);
        return;
    }
    QAccessibleEvent e(widget, event);
    QAccessible::updateAccessibility(&e);
}

void announce(TForm1& form, const QString& text) {
    // Returns before the bar would be made, so an empty sentence never creates it.
    if (text.isEmpty())
        return;
    if (announcementHook()) {
        announcementHook()(text);
        return;
    }
    SpokenBar* bar = SpokenBar::of(form);
    if (bar == nullptr)
        bar = new SpokenBar(&form);
    // next() steps before it returns, so the first sentence goes to index 1 and the later ones to
    // 2, 3, 0 and so on.
    Spoken* spoken = bar->next();
    // The text is set before the show event, so the reader speaks the new sentence.
    spoken->text = text;
    QAccessibleEvent shown(spoken, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace accessibility
