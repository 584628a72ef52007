// Test play's set-up and note flow: the layout, the receptors, the chart turned into notes from
// the start time, the note-type scripts, the lead-in clock, spawning, the note pass (scrolling,
// sustain clipping, the opponent's hits, passed notes), the resync, leaving and clean-up.
//
// Index: construction and layout · chart to notes · each frame · the song · key listeners
// and clean-up · by name.
#include "source/editors/EditorPlayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/math/FlxRect.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxColor.h"
#include "platform/flixel/util/FlxTimer.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/Note.h"
#include "source/objects/NoteSplash.h"
#include "source/shell/Paths.h"
#include "source/gameplay/ChartNote.h"
#include "source/gameplay/PlayState.h"
#include "source/editors/ChartingState.h"
#include "source/menus/LoadingState.h"
#include "source/input/StageKeys.h"
#include "source/objects/StrumNote.h"
#include "source/editors/EditorLua.h"

namespace editors {

// Builds a short test run of the loaded chart and drives it frame by frame. create lays out the
// receptors, and generateSong turns the chart into a time-sorted queue that update drains from the
// front into the on-screen group. notePass then scrolls, clips, plays or removes those notes.
// Conductor::songPosition is the shared clock: update advances it by frame time, and stepHit pulls
// it back to the instrumental when the two drift apart. Every exit goes through endSong, and
// destroy stops the tracks and the key listeners.
std::shared_ptr<EditorPlayState> EditorPlayState::instance;

namespace {

// Gives empty text for a sprite without an animation, so callers testing for the "end" suffix
// treat such a sustain piece as a body piece.
std::string currentAnim(const flixel::FlxSprite& s) {
    auto anim = s.animation ? s.animation->curAnim() : nullptr;
    return anim ? anim->name : std::string();
}

// Gives a null value while no chart is loaded, so callers convert the result instead of testing
// PlayState::SONG themselves.
rt::Value chartField(const char* name) { return PlayState::SONG ? PlayState::SONG->get(name) : rt::Value(); }

// The chart's scroll speed (0 when it has none).
double chartSpeed() { return chartField("speed").toFloat(); }

// [speed] as a divisor: never below the smallest speed that counts.
double divisor(double speed) { return std::max(speed, EditorPlayState::kMinSpeed); }

// The receptor of [lane] in [group]; null when there is none.
std::shared_ptr<StrumNote> receptor(const std::shared_ptr<flixel::FlxTypedGroup<StrumNote>>& group, std::int32_t lane) {
    // A lane from a chart or script may lie outside the group, so both ends are checked before the
    // cast to an unsigned index.
    if (!group || lane < 0 || lane >= group->length()) return nullptr;
    return group->members[static_cast<std::size_t>(lane)];
}

// Needed wherever a copied note list is walked: a copy keeps its pointers after removeNote has
// killed and destroyed the notes.
bool isLive(const std::shared_ptr<Note>& n) { return n && !n->isDestroyed() && n->exists && n->alive; }

}  // namespace

// [SECTION] construction and layout

EditorPlayState::EditorPlayState(double startPos) {
    // generateSong writes to this map without a null check, so it has to exist before create runs
    // and stay until the conversion is done.
    noteTypeMap = std::make_shared<rt::ValueMap>();
    this->startPos = startPos;
    Conductor::songPosition = startPos - startOffset;
    startOffset = Conductor::crochet;
    timerToStart = startOffset;
}

void EditorPlayState::create() {
    using flixel::FlxG;
    // Set before anything is built, because the note-type scripts started further down act on the
    // screen through this pointer.
    instance = std::static_pointer_cast<EditorPlayState>(shared_from_this());

    auto bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("menuDesat")) bg->loadGraphic(rt::Value(g));
    bg->scrollFactor->set(0, 0);
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    auto& rnd = *FlxG::random;
    // The backdrop gets a new tint each run. Brightness starts at 0.3, so it is never black, and
    // saturation stops at 0.8.
    const double hue = rnd.randInt(0, 359);
    const double saturation = rnd.randFloat(0, 0.8);
    const double brightness = rnd.randFloat(0.3, 1);
    bg->color = flixel::FlxColor::fromHSB(hue, saturation, brightness).toInt();
    add(bg);

    keysArray.clear();
    for (const char* action : {"note_left", "note_down", "note_up", "note_right"})
        keysArray.push_back(ClientPrefs::copyKey(ClientPrefs::keyBindOf(action).value_or(std::vector<int>{})));

    // Has to be in its final place before generateStaticArrows runs, since each receptor takes its
    // y from here. With a screen height of 720, downscroll moves it from 50 to 570.
    strumLine = std::make_shared<flixel::FlxSprite>(
        ClientPrefs::middleScroll ? PlayState::STRUM_X_MIDDLESCROLL : PlayState::STRUM_X, 50);
    strumLine->makeGraphic(FlxG::width, 10);
    if (ClientPrefs::downScroll) strumLine->y = FlxG::height - 150;
    strumLine->scrollFactor->set(0, 0);

    // Members draw in the order they are added: rating pop-up, receptors, splashes, the notes that
    // generateSong adds, then the text lines. Moving an add call changes what covers what.
    comboGroup = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    add(comboGroup);
    strumLineNotes = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
    opponentStrums = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
    playerStrums = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
    add(strumLineNotes);
    // The opponent's row must come first: StrumPlayAnim looks up the opponent's lanes as indices 0
    // to 3 of strumLineNotes, which holds both rows.
    generateStaticArrows(0);
    generateStaticArrows(1);

    grpNoteSplashes = std::make_shared<flixel::FlxTypedGroup<NoteSplash>>();
    add(grpNoteSplashes);
    // One splash is built during set-up and kept invisible, which leaves the pool with a member
    // before the first hit.
    auto firstSplash = std::make_shared<NoteSplash>(100, 100, 0);
    grpNoteSplashes->add(firstSplash);
    firstSplash->alpha = 0;

    const rt::Value songName = chartField("song");
    const std::string song = songName.isString() ? songName.asString() : rt::toText(songName);
    // Created even when the chart has no voices, so the later volume, time and play calls work on
    // an empty sound.
    vocals = std::make_shared<flixel::FlxSound>();
    if (rt::toBool(chartField("needsVoices")))
        if (auto sound = Paths::voices(song)) vocals->loadSound(sound);

    generateSong(song);
    // Has to follow generateSong, which collects the types, and precede the clearing of the map,
    // which is the only list of scripts to start.
    startNoteTypeScripts();
    if (noteTypeMap) noteTypeMap->clear();
    noteTypeMap = nullptr;

    const std::string font = Paths::font("vcr.ttf");
    const auto white = static_cast<std::int32_t>(0xFFFFFFFF);
    const auto black = static_cast<std::int32_t>(0xFF000000);
    // The box leaves 10 pixels free on each side of the screen, so centred text stays centred
    // however long the counter grows.
    auto line = [&](double y, const std::string& text) {
        auto t = std::make_shared<flixel::FlxText>(10, y, FlxG::width - 20, text, 20);
        t->setFormat(font, 20, white, "center", flixel::FlxTextBorderStyle::OUTLINE, black);
        t->scrollFactor->set(0, 0);
        t->borderSize = 1.25;
        return t;
    };
    scoreTxt = line(FlxG::height - 50, "Hits: 0 | Misses: 0");
    // Only the hit and miss line follows the hideHud preference; the section, beat and step lines
    // stay visible.
    scoreTxt->visible = !ClientPrefs::hideHud;
    add(scoreTxt);
    sectionTxt = line(580, "Section: 0");
    add(sectionTxt);
    beatTxt = line(sectionTxt->y + 30, "Beat: 0");
    add(beatTxt);
    stepTxt = line(beatTxt->y + 30, "Step: 0");
    add(stepTxt);

    auto hint = std::make_shared<flixel::FlxText>(10, FlxG::height - 24, 0, "Press ESC to Go Back to Chart Editor", 16);
    hint->setFormat(font, 16, white, "left", flixel::FlxTextBorderStyle::OUTLINE, black);
    hint->scrollFactor->set(0, 0);
    hint->borderSize = 2;
    add(hint);

    if (FlxG::mouse) FlxG::mouse->visible = false;
    // In controller mode keyShit reads presses from the control actions instead, so no stage
    // listeners are attached.
    if (!ClientPrefs::controllerMode) listenToKeys();
    MusicBeatState::create();
}

void EditorPlayState::generateStaticArrows(std::int32_t player) {
    for (std::int32_t i = 0; i < 4; ++i) {
        double targetAlpha = 1;
        // Opponent receptors at alpha 0 still exist and still take part in notePass. Notes with
        // copyAlpha multiply by this alpha, so hiding the receptors hides those notes too.
        if (player < 1) {
            if (!ClientPrefs::opponentStrums) targetAlpha = 0;
            else if (ClientPrefs::middleScroll) targetAlpha = 0.35;
        }
        auto arrow = std::make_shared<StrumNote>(
            ClientPrefs::middleScroll ? PlayState::STRUM_X_MIDDLESCROLL : PlayState::STRUM_X, strumLine->y, i, player);
        arrow->alpha = targetAlpha;
        if (player == 1) {
            playerStrums->add(arrow);
        } else {
            // Middle scroll splits the opponent's row around the player's. With a screen width of
            // 1280, lanes 0 and 1 move right by 310, and lanes 2 and 3 by 310 + 640 + 25 = 975.
            if (ClientPrefs::middleScroll) {
                arrow->x += 310;
                if (i > 1) arrow->x += flixel::FlxG::width / 2.0 + 25;
            }
            opponentStrums->add(arrow);
        }
        strumLineNotes->add(arrow);
        // Called last, once the side's offset is applied and the receptor is in both of its
        // groups.
        arrow->postAddedToGroup();
    }
}

// [SECTION] chart to notes

void EditorPlayState::generateSong(const std::string&) {
    using flixel::FlxG;
    const rt::Value songName = chartField("song");
    const std::string song = songName.isString() ? songName.asString() : rt::toText(songName);
    if (auto inst = Paths::inst(song)) {
        // Started at volume 0 without looping and paused at once, so the track is loaded but
        // silent through the lead-in until startSong plays it.
        FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(inst)), 0, false);
        if (auto& music = FlxG::sound->music) {
            music->pause();
            // The music object belongs to the sound front end and can outlive this screen. A weak
            // pointer keeps its callback from holding the screen alive or calling into one that is
            // gone.
            std::weak_ptr<EditorPlayState> self = std::static_pointer_cast<EditorPlayState>(shared_from_this());
            music->onComplete = [self]() {
                if (auto screen = self.lock()) screen->endSong();
            };
        }
    } else if (FlxG::sound && FlxG::sound->music) {
        // No instrumental: the track left from before must neither play nor be followed, so
        // the song position runs on the frame time and ESC is the way out.
        FlxG::sound->music->destroy();
        FlxG::sound->music = nullptr;
    }
    if (vocals) {
        vocals->pause();
        vocals->setVolume(0);
    }

    // Must come before stepCrochet is read below, or the sustain pieces would be spaced at the
    // previous tempo.
    Conductor::changeBPM(chartField("bpm").toFloat());

    notes = std::make_shared<flixel::FlxTypedGroup<Note>>();
    add(notes);

    const double step = Conductor::stepCrochet;
    // The speed rounded to hundredths, the divisor of the sustain pieces' offset.
    const double rounded = divisor(std::round(chartSpeed() * 100) / 100);
    // The predecessor is the last note created, not the last in time. It links a piece to its head
    // or to the piece before it, and the later sort leaves these links alone. The first note gets
    // null.
    const auto lastNote = [this]() { return unspawnNotes.empty() ? nullptr : unspawnNotes.back(); };
    // Player notes sit on the right half; with middle scroll the opponent's split around the
    // player's row. Only notes that do not copy their receptor's x keep these places.
    const auto place = [](Note& n) {
        if (n.mustPress) {
            n.x += flixel::FlxG::width / 2.0;
        } else if (ClientPrefs::middleScroll) {
            n.x += 310;
            if (n.noteData > 1) n.x += flixel::FlxG::width / 2.0 + 25;
        }
    };

    const rt::Value sections = chartField("notes");
    if (sections.isArray()) {
        for (const rt::Value& sectionValue : *sections.asArray()) {
            // Malformed sections are skipped one by one, so one broken entry does not cost the
            // rest of the chart.
            if (!sectionValue.isMap()) continue;
            const rt::MapRef section = sectionValue.asMap();
            const bool mustHit = rt::toBool(section->get("mustHitSection"));
            const rt::Value entries = section->get("sectionNotes");
            if (!entries.isArray()) continue;
            for (const rt::Value& entryValue : *entries.asArray()) {
                const std::optional<ChartNote> entry = readChartNote(entryValue, mustHit);
                // Event markers (lane -1), broken lanes and everything before the start make no note.
                if (!entry || !(entry->rawLane > -1) || !entry->hasLane() || entry->time < startPos) continue;

                const double time = entry->time;
                const std::int32_t lane = entry->lane;
                const bool side = entry->mustPress;
                const double sustain = entry->sustainLength;
                const rt::Value type = entry->noteType;

                // The predecessor must be read before the push below, otherwise the head would be
                // linked to itself.
                auto head = std::make_shared<Note>(time, lane, lastNote());
                head->mustPress = side;
                head->sustainLength = sustain;
                head->noteType = type;
                head->scrollFactor->set(0, 0);
                unspawnNotes.push_back(head);

                // As many pieces as the gameplay screen makes at most, so a wild length from a
                // chart file cannot exhaust the game.
                const double pieces = step > 0 ? std::floor(sustain / step) : 0;
                // The loop includes its upper bound, so a sustain gets one piece more than its
                // whole steps. With a 100 ms step, a 400 ms sustain and speed 2, five pieces land
                // 50, 150, 250, 350 and 450 ms after the head. A sustain shorter than one step
                // gets none.
                if (pieces >= 1) {
                    const auto count = static_cast<std::int32_t>(std::min(pieces, 1.0e5));
                    for (std::int32_t k = 0; k <= count; ++k) {
                        auto piece = std::make_shared<Note>(time + step * k + step / rounded, lane, lastNote(), true);
                        piece->mustPress = side;
                        piece->noteType = type;
                        piece->scrollFactor->set(0, 0);
                        unspawnNotes.push_back(piece);
                        place(*piece);
                    }
                }
                place(*head);
                // Setting a type again overwrites the same key, so a type used by hundreds of
                // notes still starts its script once.
                noteTypeMap->set(type.isString() ? type.asString() : std::string(), true);
            }
        }
    }
    // Creation order is not time order: a head at 1000 with pieces up to 1450 may be followed by a
    // head at 1200. Spawning looks only at the front, so an unsorted queue would hold notes back.
    // The stable sort keeps notes of equal time in creation order.
    std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                     [](const auto& a, const auto& b) { return sortByShit(a, b) < 0; });
    // Opens notePass in update and the sorting in beatHit, both of which need the notes group made
    // above.
    generatedMusic = true;
}

std::int32_t EditorPlayState::sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
    if (a->strumTime < b->strumTime) return -1;
    if (a->strumTime > b->strumTime) return 1;
    return 0;
}

// Runs one script per collected type that has a file. Once create has dropped the map, a further
// call does nothing.
void EditorPlayState::startNoteTypeScripts() {
    if (!noteTypeMap) return;
    for (const auto& [type, used] : *noteTypeMap) {
        (void)used;
        const std::string path = Paths::modFolders("custom_notetypes/" + type + ".lua");
        // The type text comes from the chart and becomes part of a path, so it must name an
        // existing file and pass the containment check before it is run.
        if (!rt::fs::isFile(path) || !rt::fs::contentStaysInside(path)) continue;
        // The constructor already runs the file and calls its onCreate, so the receptors, note
        // queue and sounds must be in place by now.
        auto script = std::make_shared<EditorLua>(path);
        // The script lives until the timer stops it; a test play left sooner drops it unfinished.
        auto timer = std::make_shared<flixel::FlxTimer>();
        timer->start(0.1, [script](flixel::FlxTimer&) { script->stop(); });
    }
}

// [SECTION] each frame

void EditorPlayState::update(double elapsed) {
    using flixel::FlxG;
    // Both tracks are paused here because the switch to the editor may take some time. The rest of
    // this frame still runs after endSong.
    if (FlxG::keys && FlxG::keys->checkStatus(flixel::FlxKey::fromString("ESCAPE"), flixel::FlxInputState::JUST_PRESSED)) {
        if (FlxG::sound && FlxG::sound->music) FlxG::sound->music->pause();
        if (vocals) vocals->pause();
        endSong();
    }

    // The clock runs up to startPos during the lead-in. With startPos 5000 and a 400 ms beat it
    // begins near 4600; when the timer reaches -6 the position is 5006 and the song starts.
    if (startingSong) {
        timerToStart -= elapsed * 1000;
        Conductor::songPosition = startPos - timerToStart;
        if (timerToStart < 0) startSong();
    } else {
        Conductor::songPosition += elapsed * 1000;
    }

    // Slow notes need more time to cross the screen, so the lead grows: at chart speed 0.5 it goes
    // from 2000 to 4000 ms, and a front note with multSpeed 0.5 doubles it again to 8000. Speeds
    // of 1 or more leave it alone. A chart without a numeric speed also keeps 2000 instead of
    // being divided by the tiny minimum.
    if (!unspawnNotes.empty() && unspawnNotes.front()) {
        double lead = spawnTime;
        const rt::Value speed = chartField("speed");
        if (speed.isNumber() && speed.toFloat() < 1) lead /= divisor(speed.toFloat());
        const double mult = unspawnNotes.front()->multSpeed.get();
        if (mult < 1) lead /= divisor(mult);
        // The lead is worked out once per frame from the first waiting note and applies to all
        // notes spawned in this loop.
        while (!unspawnNotes.empty() && unspawnNotes.front() &&
               unspawnNotes.front()->strumTime - Conductor::songPosition < lead) {
            auto note = unspawnNotes.front();
            // Inserted at the bottom of the draw order, so later notes pass beneath earlier ones.
            notes->insert(0, note);
            note->spawned = true;
            note->takeColorSwapShader();
            unspawnNotes.pop_front();
        }
    }

    if (generatedMusic) notePass();
    keyShit();

    // Written after notePass and keyShit, so the line already counts this frame's hits and misses.
    scoreTxt->text = "Hits: " + std::to_string(songHits) + " | Misses: " + std::to_string(songMisses);
    sectionTxt->text = "Section: " + std::to_string(curSection);
    beatTxt->text = "Beat: " + std::to_string(curBeat);
    stepTxt->text = "Step: " + std::to_string(curStep);
    MusicBeatState::update(elapsed);
}

// Each live note goes through three stages in order: placing and clipping against its receptor,
// the opponent's automatic hit, and removal once its time is well past. A note with no receptor
// for its lane skips only the first.
void EditorPlayState::notePass() {
    if (!notes) return;
    const double bpm = chartField("bpm").toFloat();
    const double beatLength = bpm > 0 ? 60 / bpm * 1000 : 0;
    const bool needsVoices = rt::toBool(chartField("needsVoices"));
    // A snapshot: hits and removals change the group while it is walked; a note removed during
    // the walk is no longer alive and is skipped.
    const std::vector<std::shared_ptr<Note>> live = notes->members;
    for (const auto& n : live) {
        if (!isLive(n)) continue;
        // Used raw as a factor in the scrolling, where 0 just keeps notes at their receptor; only
        // the removal time below divides by it.
        const double speed = chartSpeed();
        if (auto s = receptor(n->mustPress ? playerStrums : opponentStrums, n->noteData)) {
            const double tx = s->x + n->offsetX;
            const double ty = s->y + n->offsetY;
            // The line, half a note width below the target y, at which a held sustain is cut off.
            const double centre = ty + Note::swagWidth / 2;
            if (n->copyAlpha) n->alpha = s->alpha * n->multAlpha;
            if (n->copyX) n->x = tx;
            if (n->copyY) {
                // Negative while the note is still to come. A note 1000 ms early at speed 2 sits
                // 0.45 * 1000 * 2 = 900 pixels from its receptor, below it in upscroll and above
                // it in downscroll.
                const double d = Conductor::songPosition - n->strumTime;
                auto prev = n->prevNote();
                // Opponent sustains are cut unless ignored. A player's piece is cut only if it was
                // hit, or if its predecessor was hit and it cannot be hit yet, so a missed sustain
                // slides past the receptor whole.
                const bool clips = (n->mustPress || !n->ignoreNote) &&
                                   (!n->mustPress || n->wasGoodHit || (prev && prev->wasGoodHit && !n->canBeHit));
                // The clip rectangles are in frame pixels, so screen distances are divided by the
                // scale; a scale of 0 counts as 1 to keep the division defined.
                const double scaleX = n->scale->x != 0 ? n->scale->x : 1;
                const double scaleY = n->scale->y != 0 ? n->scale->y : 1;
                if (ClientPrefs::downScroll) {
                    n->y = ty + 0.45 * d * speed;
                    if (n->isSustainNote) {
                        if (rt::str::endsWith(currentAnim(*n), "end")) {
                            // The end piece is shifted to meet the body at different tempos and
                            // speeds. At 150 BPM and speed 2 this adds 31.5 + 46 and the next line
                            // takes off about 30.7, so about 46.8 pixels remain before the
                            // stage-dependent step.
                            n->y += 10.5 * (beatLength / 400) * 1.5 * speed + 46 * (speed - 1);
                            n->y -= 46 * (1 - beatLength / 600) * speed;
                            if (PlayState::isPixelStage) n->y += 8;
                            else n->y -= 19;
                        }
                        // Applies to body and end pieces alike. At speed 1 both speed corrections
                        // vanish and only half a note width is added.
                        n->y += Note::swagWidth / 2 - 60.5 * (speed - 1);
                        n->y += 27.5 * (bpm / 100 - 1) * (speed - 1);
                        // Cuts once the lower edge reaches the centre line, keeping the last h
                        // rows of the frame. With centre 600, y 570, scale 1.5 and a 44-pixel
                        // frame, h is 20 and the rectangle starts at row 24.
                        if (clips && n->y - n->offset->y * n->scale->y + n->height >= centre) {
                            const double h = (centre - n->y) / scaleY;
                            n->clipRect = flixel::FlxRect::get(0, n->frameHeight - h, n->frameWidth, h);
                        }
                    }
                } else {
                    n->y = ty - 0.45 * d * speed;
                    // The upscroll mirror cuts rows off the top. With centre 106, y 76, scale 1.5
                    // and a height of 66, r is 20 and 24 of the 44 frame rows remain.
                    if (n->isSustainNote && clips && n->y + n->offset->y * n->scale->y <= centre) {
                        const double r = (centre - n->y) / scaleY;
                        n->clipRect = flixel::FlxRect::get(0, r, n->width / scaleX, n->height / scaleY - r);
                    }
                }
            }
        }

        // The hitByOpponent flag makes this happen once per note. Heads are removed at once, while
        // sustain pieces stay to be clipped until their removal time.
        if (!n->mustPress && n->wasGoodHit && !n->hitByOpponent && !n->ignoreNote) {
            if (needsVoices && vocals) vocals->setVolume(1);
            // Each piece restarts the receptor's timer, so body pieces arriving less than 0.3
            // seconds apart hold the "confirm" pose without a gap.
            const bool body = n->isSustainNote && !rt::str::endsWith(currentAnim(*n), "end");
            // The remainder keeps the index within 0 to 3, the opponent's part of the shared row.
            StrumPlayAnim(true, std::abs(n->noteData) % 4, body ? 0.3 : 0.15);
            n->hitByOpponent = true;
            if (!n->isSustainNote) {
                removeNote(n);
                // The note is destroyed at this point, so the passed-note check below must not
                // touch it.
                continue;
            }
        }

        // Faster charts drop notes sooner: 350 ms becomes 175 at speed 2. At speed 0 the divisor
        // is 0.01, which gives 35000 ms.
        if (Conductor::songPosition > n->strumTime + noteKillOffset / divisor(speed)) {
            if (n->mustPress && (n->tooLate || !n->wasGoodHit)) {
                // Near duplicates of a passed note go with it and count no miss of their own.
                for (const auto& other : std::vector<std::shared_ptr<Note>>(notes->members)) {
                    if (other == n || !isLive(other)) continue;
                    // Heads match only heads and pieces only pieces, in the same lane and strictly
                    // less than 10 ms apart, so stacked notes cost a single miss.
                    if (other->noteData == n->noteData && other->isSustainNote == n->isSustainNote &&
                        std::abs(other->strumTime - n->strumTime) < 10)
                        removeNote(other);
                }
                // Ignored notes leave the screen without a miss and without muting the vocals.
                if (!n->ignoreNote) {
                    ++songMisses;
                    if (vocals) vocals->setVolume(0);
                }
            }
            n->active = false;
            n->visible = false;
            removeNote(n);
        }
    }
}

// Pass a pointer held outside notes->members, as notePass does with its copies: the removal shifts
// that list, and a reference into it would no longer name this note when destroy runs. The true
// argument closes the gap, so no null entry stays behind.
void EditorPlayState::removeNote(const std::shared_ptr<Note>& note) {
    note->kill();
    if (notes) notes->remove(note, true);
    note->destroy();
}

// For the opponent [id] must be 0 to 3, because 4 to 7 in strumLineNotes are the player's
// receptors. An id outside the row does nothing. A repeated hit restarts the animation from its
// first frame.
void EditorPlayState::StrumPlayAnim(bool isDad, std::int32_t id, double time) {
    auto spr = receptor(isDad ? strumLineNotes : playerStrums, id);
    if (!spr) return;
    spr->playAnim("confirm", true);
    spr->resetAnim = time;
}

// [SECTION] the song

void EditorPlayState::startSong() {
    using flixel::FlxG;
    // From here update advances the position by frame time alone, and stepHit may start correcting
    // it.
    startingSong = false;
    if (auto& music = FlxG::sound->music) {
        music->setTime(startPos);
        music->play(false, startPos);
        music->setVolume(1);
    }
    if (vocals) {
        // Undoes the volume of 0 set while loading; later misses mute the vocals and opponent hits
        // bring them back.
        vocals->setVolume(1);
        vocals->setTime(startPos);
        vocals->play(false, startPos);
    }
}

void EditorPlayState::stepHit() {
    MusicBeatState::stepHit();
    // The paused instrumental of the lead-in is not a drift: it starts with the song.
    auto& music = flixel::FlxG::sound->music;
    if (startingSong || !music) return;
    // Drift of up to 20 ms either way is tolerated, since a correction restarts the vocals. At
    // position 5000, a track time of 5015 is left alone and 5030 triggers a resync.
    if (music->getTime() > Conductor::songPosition + 20 || music->getTime() < Conductor::songPosition - 20)
        resyncVocals();
}

// The instrumental leads: the position is copied from it first, and then the vocals are moved to
// that position. Without an instrumental the vocals follow the position as it stands.
void EditorPlayState::resyncVocals() {
    auto& music = flixel::FlxG::sound->music;
    if (vocals) vocals->pause();
    if (music) {
        music->play();
        Conductor::songPosition = music->getTime();
    }
    if (vocals) {
        vocals->setTime(Conductor::songPosition);
        vocals->play(false, Conductor::songPosition);
    }
}

void EditorPlayState::beatHit() {
    MusicBeatState::beatHit();
    if (!generatedMusic || !notes) return;
    const bool down = ClientPrefs::downScroll;
    // Puts the notes farthest from the receptors first, so the nearest are drawn on top:
    // descending y in upscroll, ascending in downscroll. Equal heights must compare as 0 to keep
    // the ordering consistent.
    notes->sort([down](int, const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
        const double ay = a->y, by = b->y;
        if (ay == by) return 0;
        return (down ? ay < by : ay > by) ? -1 : 1;
    });
}

void EditorPlayState::onFocus() {
    if (vocals) vocals->play();
    MusicBeatState::onFocus();
}

void EditorPlayState::onFocusLost() {
    if (vocals) vocals->pause();
    MusicBeatState::onFocusLost();
}

void EditorPlayState::endSong() {
    // One way back only: a second ESC or the song's end during the fade starts nothing.
    if (leaving_) return;
    leaving_ = true;
    LoadingState::loadAndSwitchState(std::make_shared<ChartingState>(), false);
}

// [SECTION] key listeners and clean-up

void EditorPlayState::listenToKeys() {
    stagekeys::listen(std::static_pointer_cast<EditorPlayState>(shared_from_this()), keyStage_, keyDownListener_,
                      keyUpListener_);
}

// Hands back the same stage and listener ids that listenToKeys passed on. destroy also calls this
// in controller mode, when nothing was attached and the ids are still 0.
void EditorPlayState::stopListeningToKeys() { stagekeys::stop(keyStage_, keyDownListener_, keyUpListener_); }

void EditorPlayState::destroy() {
    if (flixel::FlxG::sound && flixel::FlxG::sound->music) flixel::FlxG::sound->music->stop();
    if (vocals) {
        vocals->stop();
        vocals->destroy();
    }
    stopListeningToKeys();
    // A newer test play may already have put itself here by the time this one is destroyed, and
    // its pointer must survive.
    if (instance.get() == this) instance = nullptr;
    MusicBeatState::destroy();
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

namespace editors {

// Publishes the members that scripts reach by name, so renaming one means keeping its text here.
// Default arguments are repeated because a member pointer does not carry them. Editing the list
// read from unspawnNotes changes only the copy; a list written back must be ordered by strumTime,
// because spawning looks only at its front.
void EditorPlayState::reflect(rt::ClassBuilder<EditorPlayState>& c) {
    c.base<MusicBeatState>()
        .constructor<double>({"startPos"}, rt::defaults(0.0))
        .staticField("instance", &EditorPlayState::instance)
        .field("strumLine", &EditorPlayState::strumLine)
        .field("comboGroup", &EditorPlayState::comboGroup)
        .field("strumLineNotes", &EditorPlayState::strumLineNotes)
        .field("opponentStrums", &EditorPlayState::opponentStrums)
        .field("playerStrums", &EditorPlayState::playerStrums)
        .field("grpNoteSplashes", &EditorPlayState::grpNoteSplashes)
        .field("notes", &EditorPlayState::notes)
        // A copy by name, as a list field reads (index 0 is the next note to spawn); a write
        // replaces the whole queue.
        .property(
            "unspawnNotes",
            [](EditorPlayState& s) {
                return std::vector<std::shared_ptr<Note>>(s.unspawnNotes.begin(), s.unspawnNotes.end());
            },
            [](EditorPlayState& s, const std::vector<std::shared_ptr<Note>>& v) {
                s.unspawnNotes.assign(v.begin(), v.end());
            })
        .field("generatedMusic", &EditorPlayState::generatedMusic)
        .field("vocals", &EditorPlayState::vocals)
        .field("startOffset", &EditorPlayState::startOffset)
        .field("startPos", &EditorPlayState::startPos)
        .field("scoreTxt", &EditorPlayState::scoreTxt)
        .field("stepTxt", &EditorPlayState::stepTxt)
        .field("beatTxt", &EditorPlayState::beatTxt)
        .field("sectionTxt", &EditorPlayState::sectionTxt)
        .field("timerToStart", &EditorPlayState::timerToStart)
        .field("noteTypeMap", &EditorPlayState::noteTypeMap)
        .field("keysArray", &EditorPlayState::keysArray)
        .field("songHits", &EditorPlayState::songHits)
        .field("songMisses", &EditorPlayState::songMisses)
        .field("startingSong", &EditorPlayState::startingSong)
        .field("noteKillOffset", &EditorPlayState::noteKillOffset)
        .field("spawnTime", &EditorPlayState::spawnTime)
        .field("combo", &EditorPlayState::combo)
        .field("COMBO_X", &EditorPlayState::COMBO_X)
        .field("COMBO_Y", &EditorPlayState::COMBO_Y)
        .method("create", &EditorPlayState::create)
        .method("update", &EditorPlayState::update)
        .method("destroy", &EditorPlayState::destroy)
        .method("onFocus", &EditorPlayState::onFocus)
        .method("onFocusLost", &EditorPlayState::onFocusLost)
        .method("stepHit", &EditorPlayState::stepHit)
        .method("beatHit", &EditorPlayState::beatHit)
        .method("generateStaticArrows", &EditorPlayState::generateStaticArrows)
        .method("generateSong", &EditorPlayState::generateSong)
        .method("startSong", &EditorPlayState::startSong)
        .method("resyncVocals", &EditorPlayState::resyncVocals)
        .method("endSong", &EditorPlayState::endSong)
        .method("StrumPlayAnim", &EditorPlayState::StrumPlayAnim)
        .staticMethod("sortByShit", &EditorPlayState::sortByShit)
        .method("onKeyPress", &EditorPlayState::onKeyPress)
        .method("onKeyRelease", &EditorPlayState::onKeyRelease)
        .method("getKeyFromEvent", &EditorPlayState::getKeyFromEvent)
        .method("keyShit", &EditorPlayState::keyShit)
        .method("goodNoteHit", &EditorPlayState::goodNoteHit)
        .method("noteMiss", &EditorPlayState::noteMiss)
        .method("popUpScore", &EditorPlayState::popUpScore)
        .method("spawnNoteSplashOnNote", &EditorPlayState::spawnNoteSplashOnNote)
        .method("spawnNoteSplash", &EditorPlayState::spawnNoteSplash, rt::defaults(std::shared_ptr<Note>()))
        .staticMethod("sortHitNotes", &EditorPlayState::sortHitNotes);
}

}  // namespace editors
