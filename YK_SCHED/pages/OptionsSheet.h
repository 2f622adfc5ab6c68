#pragma once

#include "pages/OptionsLists.h"

/// The Display page: the grid, the limits of the Day and Week views, and the click that starts a task from the tray.
class COptionsView : public CPropertyPage {
public:
    explicit COptionsView(CSchedSettings& settings);

    void OnOK() override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    CSchedSettings& m_settings;
};

/// The Chimes page: the hours of daylight, the chimes and the animation of the tray icon.
class COptionsAlarm : public CPropertyPage {
public:
    explicit COptionsAlarm(CSchedSettings& settings);

    void OnOK() override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    CSchedSettings& m_settings;
};

/// The sheet of the Customize command.
class COptionsSheet : public CPropertySheet {
public:
    explicit COptionsSheet(CSchedDoc& doc);

protected:
    const MessageMap& GetMessageMap() const override;
    void OnOK() override;

private:
    /// Takes the pages that have been shown, and saves the settings. False keeps the sheet open.
    bool OnApplyNow();

    CSchedDoc& m_doc;
    COptionsView m_display;
    COptionsAlarm m_chimes;
    COptionsSem m_semaphores;
    COptionsSound m_sounds;
};
