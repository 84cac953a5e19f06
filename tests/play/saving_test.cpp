#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "engine/content/resources.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/economy/currency_wallet.h"
#include "game/economy/items_shop.h"
#include "game/economy/sell_station.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/save_data.h"
#include "support/child_process.h"
#include "support/environment.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ShellFile = "ItemConfigs/loose/shell_cockle.yaml";
constexpr std::array ShopNames{"Rods", "Floats"};
constexpr std::array ShopKeys{"RodShop", "BobberShop"};
constexpr int StartingMoney = 40000;
/// A hundred kills, unless told otherwise: each starts the game anew, which an emulator makes slow.
constexpr const char* KillsVariable = "STILLWATER_KILLS";

/// Whatever the player owns that the test's shopping moves around, as the game saves it.
struct Belongings {
    int money = 0;
    std::vector<std::string> bought;  ///< IDs from both shops.
    int shells = 0;
};

/// What each thing costs, in the shipped content: the shops' prices and the shell's.
struct PriceList {
    std::map<std::string, int> shop;
    std::string shellId;
    int shell = 0;

    int WorthOf(const Belongings& belongings) const {
        int worth = belongings.money + belongings.shells * shell;
        for (const auto& id : belongings.bought) worth += shop.at(id);
        return worth;
    }
};

/// Reads the belongings back from the store the way a new start would; a failure where any is unreadable.
Belongings ReadBelongings(const PreferencesStore& store, const PriceList& prices) {
    Belongings belongings;
    EXPECT_TRUE(store.HasKey("Money"));
    belongings.money = store.GetInt("Money", -1);
    for (const auto* key : ShopKeys) {
        if (!store.HasKey(key)) continue;
        const auto ids = ReadStringList(store.GetString(key));
        EXPECT_TRUE(ids) << key << ": " << store.GetString(key);
        if (ids) belongings.bought.insert(belongings.bought.end(), ids->begin(), ids->end());
    }
    const auto bag = InventoryModelSaveReading::Read(store.GetString("Bag", "{}"));
    EXPECT_TRUE(bag.wellFormed) << store.GetString("Bag");
    for (const auto& slot : bag.slotsData) {
        if (!slot || IsBlankText(*slot)) continue;
        const auto stack = ItemsVolumeSaveData::Read(*slot);
        const auto item = stack ? ItemInstanceSaveData::Read(stack->InstanceData) : std::nullopt;
        EXPECT_TRUE(item && item->ID == prices.shellId) << *slot;
        if (item && item->ID == prices.shellId) belongings.shells += stack->Count;
    }
    return belongings;
}

/// The player in the shipped game with the shops, the bag and the fishmonger's counter at hand.
class Shopper {
public:
    explicit Shopper(PlayThrough& game)
        : _game(game),
          _bag(*game.Find("Bag").GetComponent<Inventory::InventoryPresenter>()),
          _counter(*game.Find("Counter area").GetComponent<SellStation>()),
          _shell(Resources::Find<ItemConfig>(ShellFile)) {
        for (const auto* name : ShopNames) _shops.push_back(game.Find(name).GetComponent<ItemsShop>());
    }

    PriceList Prices() const {
        PriceList prices{.shellId = _shell->ID, .shell = _shell->PriceConfig.BasePrice};
        for (const ItemsShop* shop : _shops)
            for (const ItemCost& entry : shop->ShopItems)
                prices.shop.emplace(entry.ItemConfig->ID, entry.Cost);
        return prices;
    }

    /// One change of the kind a player makes, all within the next frame: buys the cheapest thing still on
    /// the shelves, sells a stack at the counter, or fills a slot of the bag with shells and pays for them.
    void Act(int turn) {
        switch (turn % 3) {
            case 0: BuyCheapest(); break;
            case 1: SellAStack(); break;
            default: BuyShells(); break;
        }
        _game.Frames(1);
    }

private:
    void BuyCheapest() {
        const ItemCost* cheapest = nullptr;
        ItemsShop* seller = nullptr;
        for (ItemsShop* shop : _shops)
            for (const ItemCost& entry : shop->ShopItems)
                if (!shop->IsItemPurchased(entry) && (!cheapest || entry.Cost < cheapest->Cost)) {
                    cheapest = &entry;
                    seller = shop;
                }
        if (seller) seller->TryPurchaseItem(cheapest->ItemConfig);
    }

    void SellAStack() {
        for (const auto& slot : _bag.GetModel().Slots())
            if (const auto& stack = slot->ItemsVolume(); stack && stack->Count > 0) {
                _counter.TrySellItems(*stack, false);
                return;
            }
    }

    void BuyShells() {
        const int count = _shell->StackSize;
        if (!HasFreeSlot() || !MoneyWallet::Instance()->TryWithdraw(count * _shell->PriceConfig.BasePrice))
            return;
        _bag.AddItem(ItemAmount(_shell, count));
    }

    bool HasFreeSlot() const {
        const auto& slots = _bag.GetModel().Slots();
        return std::any_of(slots.begin(), slots.end(), [](const auto& slot) {
            return !slot->ItemsVolume() || slot->ItemsVolume()->Count == 0;
        });
    }

    PlayThrough& _game;
    Inventory::InventoryPresenter& _bag;
    SellStation& _counter;
    std::shared_ptr<ItemConfig> _shell;
    std::vector<ItemsShop*> _shops;
};

/// Gives the player Money to spend and writes down the prices, in a game that quits in good order.
PriceList StartSaving(const fs::path& saves, const fs::path& priceFile) {
    const int status = StatusOfChild([&] {
        PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
        MoneyWallet::Instance()->Deposite(StartingMoney);
        std::ofstream file(priceFile);
        const PriceList prices = Shopper(game).Prices();
        file << prices.shellId << ' ' << prices.shell << '\n';
        for (const auto& [id, cost] : prices.shop) file << id << ' ' << cost << '\n';
        game.Quit();
    });
    EXPECT_EQ(status, 0) << "the first start failed, see above";
    PriceList prices;
    std::ifstream file(priceFile);
    file >> prices.shellId >> prices.shell;
    std::string id;
    for (int cost = 0; file >> id >> cost;) prices.shop.emplace(id, cost);
    return prices;
}

/// Starts a game that shops until it is killed, and kills it at a random moment after the given
/// number of frames of shopping; whether the child got that far without a failure.
bool ShopUntilKilled(const fs::path& saves, int frames, std::chrono::microseconds extra) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(pipeEnds[0]);
        PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
        Shopper shopper(game);
        for (int turn = 0;; ++turn) {
            shopper.Act(turn);
            // A failure stops the child and tells the parent, which sees the pipe close without this byte.
            if (testing::Test::HasFailure()) _exit(1);
            if (write(pipeEnds[1], "f", 1) != 1) _exit(1);
        }
    }
    close(pipeEnds[1]);
    char frame = 0;
    int seen = 0;
    while (seen < frames && read(pipeEnds[0], &frame, 1) == 1) ++seen;
    std::this_thread::sleep_for(extra);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    return seen == frames && WIFSIGNALED(status);
}

/// Puts back on the shelves what was bought, and pays it back, so that every start has things to buy.
void Refund(const fs::path& saves, const PriceList& prices) {
    auto store = PreferencesStore::Open(saves);
    const Belongings belongings = ReadBelongings(*store, prices);
    int refund = 0;
    for (const auto& id : belongings.bought) refund += prices.shop.at(id);
    for (const auto* key : ShopKeys) store->DeleteKey(key);
    store->SetInt("Money", belongings.money + refund);
    store->Commit();
}

}  // namespace

TEST(Saving, AGameKilledAtRandomMomentsKeepsEachPurchaseAndSaleWholeOrNotAtAll) {
    TempFolder folder;
    const fs::path saves = folder.Path() / "saves";
    const PriceList prices = StartSaving(saves, folder.Path() / "prices");
    ASSERT_EQ(prices.shop.size(), 9u);
    ASSERT_GT(prices.shell, 0);

    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> frames(1, 40);
    std::uniform_int_distribution<int> extra(0, 8000);
    const int kills = static_cast<int>(PositiveNumberFromEnvironment(KillsVariable, 100));
    for (int kill = 1; kill <= kills; ++kill) {
        const int shoppingFrames = frames(random);
        ASSERT_TRUE(ShopUntilKilled(saves, shoppingFrames, std::chrono::microseconds(extra(random))))
            << "kill " << kill << ": the game failed within " << shoppingFrames << " frames";
        {
            LogCapture log;
            auto store = PreferencesStore::Open(saves);
            EXPECT_TRUE(log.Lines().empty()) << "kill " << kill << ": " << log.Lines().front().text;
            const Belongings belongings = ReadBelongings(*store, prices);
            ASSERT_EQ(prices.WorthOf(belongings), StartingMoney)
                << "kill " << kill << " after " << shoppingFrames << " frames: " << belongings.money
                << " Money, " << belongings.bought.size() << " things bought, " << belongings.shells
                << " shells";
            // Every third frame buys, and the frames reported before the kill were all committed.
            EXPECT_GE(belongings.bought.size(),
                      std::min<std::size_t>(prices.shop.size(), (shoppingFrames + 2) / 3))
                << "kill " << kill << " lost frames that had been committed";
        }
        Refund(saves, prices);
    }
    EXPECT_FALSE(fs::exists(saves / "preferences.db.damaged-1"));
}

namespace {

/// A small file system of the test's own, mounted over a folder in a mount namespace of the calling
/// process alone, so that a full disk and a read-only folder are real ones even for root.
class SmallDisk {
public:
    /// False when this system gives no namespace to mount in.
    static bool EnterNamespace() {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (uid == 0) return unshare(CLONE_NEWNS) == 0 && MakeMountsPrivate();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        return WriteText("/proc/self/setgroups", "deny") &&
               WriteText("/proc/self/uid_map", fmt::format("0 {} 1", uid)) &&
               WriteText("/proc/self/gid_map", fmt::format("0 {} 1", gid)) && MakeMountsPrivate();
    }

    explicit SmallDisk(fs::path folder) : _folder(std::move(folder)) {
        fs::create_directories(_folder);
        EXPECT_EQ(mount("stillwater", _folder.c_str(), "tmpfs", 0, "size=2m"), 0) << std::strerror(errno);
    }
    ~SmallDisk() { umount2(_folder.c_str(), MNT_DETACH); }

    /// Fills what room is left with a file of its own.
    void Fill() const {
        std::FILE* filler = std::fopen((_folder / "filler").c_str(), "wb");
        ASSERT_TRUE(filler);
        const std::vector<char> block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
        struct statvfs room {};
        ASSERT_EQ(statvfs(_folder.c_str(), &room), 0);
        ASSERT_EQ(room.f_bavail, 0u) << "the disk is not full";
    }
    void Empty() const { fs::remove(_folder / "filler"); }

    void SetReadOnly(bool readOnly) const {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(mount(nullptr, _folder.c_str(), nullptr, flags, "size=2m"), 0) << std::strerror(errno);
    }

private:
    static bool MakeMountsPrivate() {
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    static bool WriteText(const char* file, const std::string& text) {
        std::ofstream stream(file);
        stream << text;
        return static_cast<bool>(stream.flush());
    }

    fs::path _folder;
};

constexpr const char* WriteFailure = "cannot save preferences";

std::string MoneyShown(PlayThrough& game) {
    return game.Find("HUD/Wallets/Money/Amount").GetComponent<Text>()->GetText();
}

int ShellsInBag(PlayThrough& game) {
    int shells = 0;
    for (const auto& slot :
         game.Find("Bag").GetComponent<Inventory::InventoryPresenter>()->GetModel().Slots())
        if (slot->ItemsVolume()) shells += slot->ItemsVolume()->Count;
    return shells;
}

void BuyShells(PlayThrough& game, int count) {
    game.Find("Bag").GetComponent<Inventory::InventoryPresenter>()->AddItem(
        ItemAmount(Resources::Find<ItemConfig>(ShellFile), count));
}

/// Runs the check on a small disk of its own in a child process; skips the test where there is none.
void OnASmallDisk(const std::function<void(const SmallDisk&, const fs::path&)>& check) {
    constexpr int NoNamespace = 77;
    TempFolder folder;
    const int status = StatusOfChild([&] {
        if (!SmallDisk::EnterNamespace()) _exit(NoNamespace);
        const SmallDisk disk(folder.Path() / "saves");
        if (!testing::Test::HasFailure()) check(disk, folder.Path() / "saves");
    });
    if (status == NoNamespace) GTEST_SKIP() << "no mount namespace on this system";
    EXPECT_EQ(status, 0) << "the child failed, see above";
}

}  // namespace

TEST(Saving, AFullDiskGivesOneErrorLineAndAGameThatGoesOnWithTheOldSaveIntact) {
    OnASmallDisk([](const SmallDisk& disk, const fs::path& saves) {
        {
            PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
            MoneyWallet::Instance()->Deposite(100);
            BuyShells(game, 5);
            game.Frames(1);
            // Committed changes wait in the log until a flush; after one, any change needs more room.
            Preferences::Flush();
            disk.Fill();
            game.ExpectLine(WriteFailure);
            for (int i = 0; i < 30; ++i) {
                MoneyWallet::Instance()->Deposite(1);
                game.Frames(1);
            }
            EXPECT_EQ(game.TimesLogged(WriteFailure), 1u);
            EXPECT_EQ(MoneyShown(game), "130") << "the game goes on";

            disk.Empty();
            game.Frames(1);
            EXPECT_TRUE(game.Logged("works again"));
            Preferences::Flush();
            disk.Fill();
            MoneyWallet::Instance()->Deposite(1000);
            BuyShells(game, 3);
            game.Frames(5);
            EXPECT_EQ(game.TimesLogged(WriteFailure), 2u);
            game.Quit();
        }
        {
            // Still full: the game starts on the save of before the second fault, and moves nothing aside.
            PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
            game.ExpectLine(WriteFailure);
            EXPECT_EQ(MoneyShown(game), "130");
            EXPECT_EQ(ShellsInBag(game), 5);
            for (const auto& entry : fs::directory_iterator(saves))
                EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                    << entry.path();
            game.Quit();
        }
        disk.Empty();
        PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
        EXPECT_EQ(MoneyShown(game), "130");
        EXPECT_EQ(ShellsInBag(game), 5);
        game.Quit();
    });
}

TEST(Saving, AReadOnlySaveFolderGivesOneErrorLineAndAGameThatGoesOnWithTheOldSaveIntact) {
    OnASmallDisk([](const SmallDisk& disk, const fs::path& saves) {
        {
            PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
            MoneyWallet::Instance()->Deposite(250);
            BuyShells(game, 4);
            game.Quit();
        }
        disk.SetReadOnly(true);
        {
            PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
            EXPECT_EQ(MoneyShown(game), "250");
            EXPECT_EQ(ShellsInBag(game), 4);
            game.ExpectLine(WriteFailure);
            for (int i = 0; i < 30; ++i) {
                MoneyWallet::Instance()->Deposite(10);
                game.Frames(1);
            }
            BuyShells(game, 2);
            game.Frames(1);
            EXPECT_EQ(game.TimesLogged(WriteFailure), 1u);
            EXPECT_EQ(MoneyShown(game), "550") << "the game goes on";
            EXPECT_EQ(ShellsInBag(game), 6);
            game.Quit();
        }
        disk.SetReadOnly(false);
        PlayThrough game({.width = 320, .height = 240, .saveFolder = saves});
        EXPECT_EQ(MoneyShown(game), "250");
        EXPECT_EQ(ShellsInBag(game), 4);
        game.Quit();
    });
}
