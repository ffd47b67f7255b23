#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class QWidget;
class TForm1;

// The objects whose changes a screen reader hears: the sentence said after each action, and the
// report that a cell now says something else.
namespace accessibility {

// A sentence said after an action. A screen reader speaks an object of the Notification role as
// it is shown, and in a status bar without naming its role; neither object is drawn.
class Spoken final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString text;
};

// The window's status bar of sentences, made with the first one. A few sentences are used in
// turn, so that one is read before its object is given the next.
class SpokenBar final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSentences = 4;

    explicit SpokenBar(TForm1* form);

    // The window's bar, or nullptr before its first sentence.
    static SpokenBar* of(const TForm1& form);

    Spoken* next() {
        m_next = (m_next + 1) % kSentences;
        return at(m_next);
    }
    int indexOf(const QObject* object) const { return int(children().indexOf(object)); }
    Spoken* at(int i) const {
        return i >= 0 && i < kSentences ? qobject_cast<Spoken*>(children().at(i)) : nullptr;
    }

private:
    int m_next = 0;
};

// The accessible object of a sentence or of the bar, or nullptr for any other object.
QAccessibleInterface* spokenAccessible(QObject* object);

// Says the sentence through the window's bar (or the test's hook); an empty one is not said.
void announce(TForm1& form, const QString& text);
// Reports a change of the widget to the screen reader (or the test's hook).
void post(QWidget* widget, QAccessible::Event event);

} // namespace accessibility
