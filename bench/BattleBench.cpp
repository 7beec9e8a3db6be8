/*
 * Times two pairs of jobs inside a staged battle: saving it against writing the same bytes by
 * hand, and running one engine frame against replaying that frame's triangles. withBattle builds
 * the stage, hands it to a callable and tears it down again, so the setup stays outside the timed
 * loops. For the drawing pair, battleFrame either lets the engine update and draw, or has
 * Recording capture the scene untimed and replay it timed. The Ratio constants name the benchmarks
 * to be divided, and their names must match the reported ones exactly.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "Ratio.h"
#include "battle/save/GameSaveManager.h"
#include "engine/graphics/Texture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/Surface.h"
#include "engine/services/Files.h"
#include "support/BattleFixture.h"

namespace emberlyn::bench {
namespace {

constexpr int kSnowyPeak = 3;

/// Six teammates against waves of five enemies, in falling snow.
class BusyBattle final : public BattleFixture {
public:
    BusyBattle() {
        const TestWave wave(5, {.hp = 10'000'000});
        const auto battle = makeBattle({{Attribute::Fire},
                                        {Attribute::Water},
                                        {Attribute::Wood},
                                        {Attribute::Light},
                                        {Attribute::Dark},
                                        {Attribute::Fire}},
                                       {wave, wave, wave});
        battle->backgroundImageID = std::to_string(kSnowyPeak);
        startBattle(battle);
    }
    // This body runs before the base destructor, so the outer folder is back in place by the time
    // the fixture itself is taken down.
    ~BusyBattle() override { Files::setWritablePath(outerFolder_); }

    /// Stops where the combos of a path through the whole board are being counted.
    void playLongCombo() {
        runSeconds(20);
        // The rows hold 5, 4, 5, 4 and 5 orbs, which makes 23 cells numbered 0 to 22. The path
        // enters each cell once and turns at the row ends: 4 to 8, 5 to 9, 13 to 17 and 14 to 18.
        setOrbs("FFWWG LLDG DDFFW GGLW GLLDD");
        dragPath(
            {0, 1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 13, 17, 16, 15, 14, 18, 19, 20, 21, 22});
        waitForState(GameState::AttacksReady);
        runSeconds(1.5);
    }

    /// The other benchmarks' data folder, which the stage replaces with its own.
    static inline std::string outerFolder_;

private:
    // The base class declares this as virtual. It stays empty because the benchmarks drive the
    // stage through withBattle and not as a test.
    void TestBody() override {}
};

// The folder has to be read before the battle is constructed, since the stage replaces it and the
// destructor restores what was read here. The battle lives only until measure returns, so a
// callable must not keep a reference to it.
template <class Measure>
void withBattle(Measure measure) {
    BusyBattle::outerFolder_ = Files::writablePath();
    BusyBattle battle;
    measure(battle);
}

void saveBattle(benchmark::State& state) {
    withBattle([&](BusyBattle& battle) {
        for (auto _ : state) GameSaveManager::saveGameWithData(&battle.data());
    });
}
BENCHMARK(saveBattle);

void writeAndRename(benchmark::State& state) {
    withBattle([&](BusyBattle&) {
        // The save file must exist once the battle has started, because nothing here writes it
        // before the read. The temporary file lies in the same folder, which lets rename replace
        // the target in one step instead of having to cross file systems.
        const std::string path = GameSaveManager::getGameSavePath(), temporary = path + ".new";
        const std::string bytes = Files::read(path).value();
        for (auto _ : state) {
            const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            benchmark::DoNotOptimize(write(file, bytes.data(), bytes.size()));
            close(file);
            rename(temporary.c_str(), path.c_str());
        }
    });
}
BENCHMARK(writeAndRename);

// A limit of 4 passes when saving takes 200 us and the bare write 50 us, as the comparison
// includes equality.
const Ratio kSaving("Saving a battle against a bare write and rename", "saveBattle",
                    "writeAndRename", 4);

/// Keeps a frame's quads as ready-made SDL calls, one for each run of one texture.
class Recording final : public Canvas {
public:
    explicit Recording(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The director calls the private draw below through the Canvas interface, which fills calls_
    // in drawing order. Only the calls are cleared; the uploaded textures stay for the next frame.
    void record() {
        calls_.clear();
        Director::sharedInstance().draw(*this);
    }
    void replay() const {
        // The clip of the previous frame's last call is still set on the renderer, so it is lifted
        // before a new frame begins.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        for (const Call& call : calls_) {
            SDL_RenderSetClipRect(renderer_, &call.clip);
            // SDL takes the blend mode from the texture when there is one and from the renderer's
            // draw state when there is none, so both are set to cover quads without a texture.
            if (call.texture) SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetRenderDrawBlendMode(renderer_, call.blend);
            // With no index list, SDL reads the vertices three at a time as separate triangles,
            // which is why draw stores six for each quad.
            SDL_RenderGeometry(renderer_, call.texture, call.vertices.data(), call.vertices.size(),
                               nullptr, 0);
        }
    }

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;
    };

    // Copies a texture to the renderer on first use and finds it by address afterwards. The map
    // keeps a reference beside the copy so that the address cannot pass to another texture while
    // the entry exists. The copies belong to the renderer, and SDL_DestroyRenderer frees them.
    SDL_Texture* upload(const Texture* texture) {
        if (!texture) return nullptr;
        auto& [held, copy] = textures_[texture];
        if (!copy) {
            held = texture;
            copy = SDL_CreateTextureFromSurface(renderer_, surfaceOver(texture->getImage()).get());
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        }
        return copy;
    }

    // Turns a quad into two triangles in SDL's coordinates, where y grows downwards, while the
    // engine's grows upwards. In a window 1136 high, a clip from y 100 to 300 therefore starts at
    // 1136 - 300 = 836 from the top. Without a clip the whole window is used.
    void draw(const Quad& quad) override {
        const Rect area = getClip().value_or(Rect({}, winSize()));
        const SDL_Rect clip{static_cast<int>(area.minX()),
                            static_cast<int>(winSize().height - area.maxY()),
                            static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
        const Call call{upload(quad.texture),
                        quad.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                        clip};
        // A quad joins only the call just before it, never an earlier one with the same state,
        // because that would change which quads cover which.
        if (calls_.empty() || calls_.back().texture != call.texture ||
            calls_.back().blend != call.blend || !SDL_RectEquals(&calls_.back().clip, &clip)) {
            calls_.push_back(call);
        }
        const Size size = quad.texture ? quad.texture->getContentSize() : Size(1, 1);
        // Corners 0, 1, 2 and 0, 2, 3 form the two triangles. Corners 1 and 2 take the right edge
        // of the source, and corners 2 and 3 its minimum y. A source from x 32 to 96 in a texture
        // 128 wide gives u from 0.25 to 0.75.
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            const auto [r, g, b, a] = quad.colors[i];
            const float u =
                (i == 1 || i == 2 ? quad.source.maxX() : quad.source.minX()) / size.width;
            const float v = (i >= 2 ? quad.source.minY() : quad.source.maxY()) / size.height;
            calls_.back().vertices.push_back(
                {{quad.corners[i].x, winSize().height - quad.corners[i].y},
                 {r, g, b, a},
                 {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)}});
        }
    }

    SDL_Renderer* renderer_;
    std::vector<Call> calls_;
    std::map<const Texture*, std::pair<Ref<const Texture>, SDL_Texture*>> textures_;
};

/// Both benchmarks go through the same frames of the same seeded battle.
template <bool kThroughEngine>
void battleFrame(benchmark::State& state) {
    // Software OpenGL then fills its pixels on this thread, whose time is the one that is measured.
    setenv("LP_NUM_THREADS", "0", 1);
    // SDL reads these hints when it creates the renderer, so they have to come first. Batching is
    // asked for by name because SDL turns it off by default once a particular driver is requested.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(640, 1136, 0, &window, &renderer) != 0) {
        return state.SkipWithError(SDL_GetError());
    }
    withBattle([&](BusyBattle& battle) {
        battle.playLongCombo();
        SdlCanvas canvas(renderer);
        Recording recording(renderer);
        // Does the untimed part of the bare variant: it moves the battle on by one frame and
        // records it. The engine variant does nothing here, as its runFrame belongs to the timed
        // part. Either way the battle advances exactly one frame per iteration, which keeps the
        // two in step.
        const auto prepare = [&] {
            if (kThroughEngine) return;
            Director::sharedInstance().runFrame();
            recording.record();
        };
        const auto frame = [&] {
            if (kThroughEngine) Director::sharedInstance().runFrame();
            kThroughEngine ? canvas.drawScene() : recording.replay();
            SDL_RenderPresent(renderer);
        };
        // One pass before the loop keeps costs that arise only on the first frame out of the
        // figures.
        prepare();
        frame();
        for (auto _ : state) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
            frame();
        }
    });
    // The canvas and the recording use the renderer, and both ended with the lambda above, so it
    // can be destroyed now.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
// The fixed count makes both variants time the same 40 frames. It also becomes part of the
// reported name, so changing it means changing the names in kFrame too.
BENCHMARK(battleFrame<true>)->Name("battleFrame")->Iterations(40);
BENCHMARK(battleFrame<false>)->Name("bareQuads")->Iterations(40);

const Ratio kFrame("The busiest battle frame against its bare quads", "battleFrame/iterations:40",
                   "bareQuads/iterations:40", 1.25);

}  // namespace
}  // namespace emberlyn::bench
