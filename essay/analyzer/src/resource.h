// Resource and control ids of essayscore.
#pragma once

// Ids of the dialog templates, the about string and the main frame's resources.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDD_ESSAYANALYZER_DIALOG = 102;
constexpr unsigned IDR_MAINFRAME = 128;

constexpr unsigned IDM_ABOUTBOX = 0x0010;
constexpr unsigned ID_HELP = 0xE146;

// Shared id for labels the code never addresses, following the usual resource-script convention.
constexpr int IDC_STATIC = -1;
// Each control id from here on is distinct; the dialog and the tests find controls by them.
constexpr int IDC_GRADE = 5;
constexpr int IDC_RESPONSE = 1003;
constexpr int IDC_BEGIN = 1011;
constexpr int IDC_RESPONSE_LABEL = 1013;
constexpr int IDC_SCORE_LABEL = 1014;
constexpr int IDC_SCORE = 1015;
constexpr int IDC_WORD_A = 1016;
constexpr int IDC_WORD_B = 1017;
constexpr int IDC_WORK_TEXT = 1018;
constexpr int IDC_PROMPT = 1021;
constexpr int IDC_VERDICT = 1026;
constexpr int IDC_REPETITION = 1028;
constexpr int IDC_SAVE_AND_QUIT = 1030;
constexpr int IDC_SYLLABLES = 1033;
