# Precompiled headers: the Qt and standard headers that nearly every source
# of a target includes are parsed once per target instead of once per file.
# Each list builds on the one before it, as the targets do.

set(VITAFORGE_PCH_CORE
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString>
    <QStringList> <QStringView> <QTextBlock> <QTextCursor> <QTextDocument>
    <algorithm> <functional> <map> <memory> <optional> <vector>)

set(VITAFORGE_PCH_WIDGETS ${VITAFORGE_PCH_CORE}
    <QApplication> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QKeyEvent>
    <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPlainTextEdit> <QPushButton>
    <QStyle> <QTextEdit> <QToolButton> <QVBoxLayout> <QWidget>)

set(VITAFORGE_PCH_TESTS ${VITAFORGE_PCH_WIDGETS}
    <QProcess> <QSettings> <QSignalSpy> <QStandardPaths> <QTemporaryDir> <QTest>)
