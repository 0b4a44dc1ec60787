#pragma once
// The list-like controls of the proposal window: a combo box, the drive and directory lists
// and a progress bar.
#include "forms/Control.h"
#include <QStringList>

namespace zelt {

class ComboBox : public Control {
    Q_OBJECT
public:
    using Control::Control;
    const QStringList& items() const { return m_items; }
    void addItem(const QString& item);
    void clear();

private:
    QStringList m_items;
};

class DriveList : public Control {
    Q_OBJECT
public:
    using Control::Control;
    const QStringList& drives() const { return m_drives; }
    void setDrives(const QStringList& drives);
    const QString& drive() const { return m_drive; }
    void setDrive(const QString& drive) { assign(m_drive, drive); }

private:
    QStringList m_drives;
    QString m_drive;
};

// A list of folders; its path is the folder shown as current.
class DirectoryList : public Control {
    Q_OBJECT
public:
    using Control::Control;
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { assign(m_path, path); }

private:
    QString m_path;
};

class ProgressBar : public Control {
    Q_OBJECT
public:
    using Control::Control;
    int maximum() const { return m_max; }
    void setMaximum(int max) { assign(m_max, max); }
    int value() const { return m_value; }
    // Moves the bar; the view is told only when the bar moves by a visible step.
    void setValue(int value);

private:
    int m_max = 100;
    int m_value = 0;
};

} // namespace zelt
