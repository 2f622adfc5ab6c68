#include "support/Cable.h"

#include "framework/RegKey.h"

namespace {

/// The file "damage" says how many bytes there are for one that is changed and one that is lost; 0 for none.
constexpr char kNoise[] = R"(perl -e 'srand 1; while (sysread STDIN, $_, 4096) {
    if (open my $file, "<", "damage") { $rate = <$file> }
    if ($rate > 0) {
        substr($_, rand length, 1) ^= "\x10" if rand $rate < length;
        substr($_, rand length, 1) = "" if rand $rate < length;
    }
    syswrite STDOUT, $_ }')";

} // namespace

Cable::Cable(Line line, unsigned damagedOneIn) : m_line(line)
{
    Linux(R"(mkdir cable; mkfifo cable/back
        ln -sfT "$PWD/cable/near" "$WINEPREFIX/dosdevices/com1"
        ln -sfT "$PWD/cable/far" "$WINEPREFIX/dosdevices/com2")");
    SetDamage(damagedOneIn);
    Join();
}

void Cable::SetDamage(unsigned damagedOneIn)
{
    Linux("echo " + std::to_string(2 * damagedOneIn) + " >cable/damage.new; mv cable/damage.new cable/damage");
}

void Cable::Cut()
{
    Linux("rm cable/near cable/far");
    m_relay.reset();
}

void Cable::Join()
{
    const std::string wire = std::string(" | tee -a bytes | ") + (m_line == Line::Noisy ? kNoise : "cat");
    m_relay.emplace("cd cable; socat - pty,rawer,link=near.new <back" + wire + " | socat - pty,rawer,link=far.new" +
                    wire + " >back");
    // Unless a terminal has a session already it becomes that of Wine's server, which a cut would then hang up on.
    Linux(R"sh(cd cable; for end in near far; do
        until [ -e $end.new ]; do sleep 0.01; done
        setsid -f bash -c "exec 3<$end.new; mv $end.new $end; exec sleep 600" &>/dev/null
        while [ -e $end.new ]; do sleep 0.01; done
    done)sh");
}

size_t Cable::CountBytes() const
{
    return std::stoul(Linux("wc -c <cable/bytes"));
}

void UseLinkPort(const char* name)
{
    const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, "Software\\Ostrevan\\parlink32");
    key.WriteString("Port1", name);
    for (const char* other : {"Port2", "Port3", "Port4"})
        key.WriteString(other, "");
}
