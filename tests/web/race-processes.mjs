// The programs the page's online match runs beside the browser: quilvane-server on a loopback port
// the system picks and the desktop game as a headless autoplayer. What each writes is kept for the
// test to wait on and to show on a failure; each is stopped by stop(), and whatever is still
// running when this process exits is killed then.
import { spawn } from 'node:child_process';

const running = new Set();
process.on('exit', () => {
  for (const child of running) child.kill('SIGKILL');
});
// A test stopped from outside ends through the exit handler too.
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.once(signal, () => process.exit(1));

const kStopSeconds = 5;

class Program {
  constructor(binary, args) {
    this.name = binary;
    this.output = '';
    this.errors = '';
    this.child = spawn(binary, args, { stdio: ['ignore', 'pipe', 'pipe'] });
    running.add(this.child);
    this.ended = new Promise((resolve) => {
      this.child.once('error', (error) => {
        this.errors += String(error) + '\n';
        running.delete(this.child);
        resolve();
      });
      this.child.once('exit', () => {
        running.delete(this.child);
        resolve();
      });
    });
    this.child.stdout.on('data', (data) => { this.output += data; });
    this.child.stderr.on('data', (data) => { this.errors += data; });
  }

  get running() { return running.has(this.child); }

  // The first match of pattern in stream ('output' or 'errors') once it is there, or null when it
  // does not come within seconds or the program ends first.
  async waitFor(stream, pattern, seconds) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const found = pattern.exec(this[stream]);
      if (found) return found;
      if (!this.running || Date.now() > until) return null;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // SIGTERM, then SIGKILL when it has not ended within kStopSeconds.
  async stop() {
    if (!this.running) return;
    this.child.kill('SIGTERM');
    const late = setTimeout(() => this.child.kill('SIGKILL'), kStopSeconds * 1000);
    await this.ended;
    clearTimeout(late);
  }
}

// quilvane-server for the page at `origin`, listening on 127.0.0.1 at a port of the system's
// choosing; resolves once it listens, with its port. extraArgs go on its command line.
export async function startRaceServer(binary, origin, extraArgs) {
  const server = new Program(binary, ['--listen', '127.0.0.1:0', '--allow-origin', origin, ...extraArgs]);
  const listening = await server.waitFor('errors', /listening on 127\.0\.0\.1:(\d+)/, 20);
  if (!listening) {
    await server.stop();
    throw new Error('quilvane-server did not listen: ' + server.errors.trim());
  }
  server.port = Number(listening[1]);
  return server;
}

export function startDesktopGame(binary, args) {
  return new Program(binary, args);
}
