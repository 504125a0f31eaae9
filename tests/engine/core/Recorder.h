/*
 * Each override hands its hook's name to Note, which appends it to a list owned by the test, so
 * hook order can be compared as plain strings.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct Recorder : engine::Component {
    explicit Recorder(std::vector<std::string>& journal, std::string tag = "") : journal(journal), tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // The tag is read at every call, so one changed before Awake still counts: "A" gives
    // "A.Awake", an empty tag just "Awake".
    void Note(const std::string& hook) { journal.push_back(tag.empty() ? hook : tag + "." + hook); }
    // Must outlive the world, whose end still runs disable hooks.
    std::vector<std::string>& journal;
    std::string tag;
};
